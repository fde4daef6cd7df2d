#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <optional>

#include "common/forms/build.h"
#include "common/forms/form.h"
#include "common/money/money.h"
#include "endofshift/rules/count.h"
#include "endofshift/rules/shiftfigures.h"
#include "endofshift/rules/zreadrecords.h"

namespace tillora::endofshift {

inline constexpr int kCountKeys = 15;

// The count screen, where a member closes this workstation's shift: its opening opens the
// drawer for the count, asks the float to leave for the next shift and takes the shift's
// figures into hidden boxes; every change of a count shows the cash counted, the cash that
// should be there, the difference and the cash to take to the bank. It prints the
// end-of-shift report, and the shift is completed from it. Its procedures are split:
//   countform.cpp          the controls and the count
//   countformload.cpp      the opening, the drawer, the float, CANCEL and the small buttons
//   countformreport.cpp    the end-of-shift report
//   countformcomplete.cpp  completing the shift and the backup of this workstation's database
//   countformbatch.cpp     the card batch close
class countform : public forms::Form {
    Q_OBJECT
  public:
    countform();
    // The screen's controls, in the order they are made.
    static forms::Table controls();

    // --- Set by the screen that opens it.
    QPointer<QLabel> usertext;  // the member finishing the shift

    // --- The count: one box a denomination, from top to bottom.
    QPointer<QLineEdit> fh, th, hn, fn, tn, tennote, fivenote, twonote, onenote;
    QPointer<QLineEdit> tcoin, ocoin, fcoin, twcoin, twentyfivecoin, tecoin, ficoin, twocoin,
        onecoin;

    // --- What the count comes to.
    QPointer<QLineEdit> cashtotal;        // the notes and coins counted
    QPointer<QLineEdit> shouldtotaltext;  // the cash that should be in the drawer
    QPointer<QLineEdit> balance;          // counted minus expected; below 0 the cash is short
    QPointer<QLabel> cashtotake;          // to take to the bank
    QPointer<QLabel> floatleft;           // the float left for the next shift
    QPointer<QLabel> green;               // the whole screen green while the drawer is not short

    // --- Hidden: the shift's figures as the screen opened (the number is the box's index).
    QPointer<QLineEdit> cardtext;       // (13) card sales
    QPointer<QLineEdit> cashdockets;    // (12) cash sales
    QPointer<QLineEdit> gifttext;       // (11) sales paid by vouchers
    QPointer<QLineEdit> chequetext;     // (10) cheque sales
    QPointer<QLineEdit> depcardtext;    // (9) deposits taken by card
    QPointer<QLineEdit> depchequetext;  // (8) deposits taken by cheque
    QPointer<QLineEdit> depcashtext;    // (7) deposits taken in cash
    QPointer<QLineEdit> depgifttext;    // (6) deposits taken by voucher
    QPointer<QLineEdit> functext;       // (5) prepaid deposits carried into bills
    QPointer<QLineEdit> floattext;      // (2) the starting float
    QPointer<QLineEdit> prtext;         // "1" once the report has been printed
    QPointer<QLineEdit> people;         // the shift's guests, as the report found them
    double shiftcashreceived = 0;       // the cash customers handed over

    // --- Left by the last print of the report for the completion of the shift.
    QString workstationid;
    std::array<QString, 3> vouchernames;
    std::array<Money, 3> vouchertotals;
    QString drawport;  // the drawer printer's port: found at the opening, again at each print
    // The printer the report prints on, made current at the opening: the drawer's printer
    // when a drawer is attached to an installed printer, else the bill printer.
    QString reportprinter_;

    QPointer<QLabel> title;   // "END OF SHIFT MONEY COUNT/ZREAD"
    QPointer<QLabel> notice;  // why the Z-read must be completed

    QPointer<QPushButton> Command2;    // "Print  Xread/Zread Report"
    QPointer<QPushButton> closebatch;  // the card batch close, with the card gateway only
    QPointer<QPushButton> Command4;    // "User,Staffmember based Xread/Zread"
    QPointer<QPushButton> Command1;    // "Complete End of Shift Xread/Zread"
    QPointer<QPushButton> keybutt;     // "Show/Hide Virtual Keyboard"
    QPointer<QPushButton> Command3;    // "CANCEL"
    // The keypad a finger counts with: the digits and the point into the count box at hand,
    // its rub-out and clearing, and the step to the row above or below.
    std::array<QPointer<QPushButton>, kCountKeys> countkeys;

    // The figures of the count, after every change of a count.
    void calc();
    // The end-of-shift report; false when it failed (the failure has been shown).
    bool settle();

    void Command2_Click();
    // Completes the shift once its report has been printed, then opens the date and time check.
    void Command1_Click();
    // Closes the card gateway's open batch and prints what it settled on the bill printer.
    void closebatch_Click();
    // Copies this workstation's database into the backup folder of its settings, as the set-up's
    // backup does, and says so.
    void bkupdata();
    void Command4_Click();
    void keybutt_Click();
    void Command3_Click();

    // The count boxes in the order of kDenominations.
    std::array<QLineEdit*, kCountRows> countboxes() const;

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void count_Change(int row);
    void countkey_Click(int key);
    // The count box at hand: the one last touched, else the first row shown.
    int rowathand() const;
    void takerow(int row);
    void applymask(const QString& domistring);
    // The drawer opened for the count; false when the opening ends here.
    bool opendrawer(const CountSettings& settings);
    bool drawerfallback(const CountSettings& settings);
    void askfloat();
    // The Z-read row of the shift from the figures as the last print of the report left them.
    ZreadRow zreadrow(const QDateTime& now) const;
    // A figure of the screen: kept in shown_ and written into the box that shows it.
    template <class Box>
    void setfigure(QString CountScreen::*figure, Box* box, const QString& text) {
        shown_.*figure = text;
        box->setText(text);
    }
    // The screen emptied after the shift has been completed.
    void emptyscreen();

    std::array<QPointer<QLabel>, kCountRows> covers_;  // blank over a row the mask hides
    std::array<QString, kCountRows> counted_;          // each box's last count taken
    int athand_ = -1;                                  // the row the keypad types into
    // Why the shift's figures could not be read when the screen opened; none when they were.
    std::optional<QString> unread_;
    // The shift's figures and the count's as the boxes show them: what the report and the
    // completion read.
    CountScreen shown_;
    bool reportprinted_ = false;  // prtext shows "1"
    double guests_ = 0;           // the shift's guests as the last report found them (people)
};

}  // namespace tillora::endofshift
