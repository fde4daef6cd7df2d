#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QVariantList>
#include <array>

#include "common/forms/build.h"
#include "common/forms/form.h"
#include "common/money/money.h"

namespace tillora::orderentry {

// The modifiers pad "EXTRA": adds modifier lines ("[NO ONION]") under one line of the open
// bill, from the item's own modifiers or those of the department chosen last. It opens over
// the order entry screen or over its item pad; whoever opens it writes the hand-over fields
// first.
class extraform : public forms::Form {
    Q_OBJECT
  public:
    static constexpr int kButtons = 35;
    static constexpr int kPadWidth = 7740;  // twips

    extraform();
    // The pad's controls, in the order they are made.
    static forms::Table controls();

    // --- The modifier buttons and their prices, by position.
    std::array<QPointer<QPushButton>, kButtons> Command5;
    std::array<QPointer<QLineEdit>, kButtons> mprice;
    QPointer<QLineEdit> modprice;  // hidden: the price of the modifier being written

    // --- The note box and its prefixes.
    QPointer<QLabel> Label1;  // "Type your Message to the Kitchen below"
    QPointer<QLabel> Label2;  // "Right Mouse Button to EDIT"
    QPointer<QLineEdit> messtext;
    QPointer<QPushButton> nobutt;      // "NO......"
    QPointer<QPushButton> littlebutt;  // "a little....."
    QPointer<QPushButton> lotbutt;     // "A LOT......"
    QPointer<QPushButton> yesbutt;     // "EXTRA"
    QPointer<QPushButton> resbutt;     // "RESET"

    // --- The other commands.
    QPointer<QPushButton> Command6;  // "Item Modifiers"
    QPointer<QPushButton> Command3;  // "Department Modifiers"
    QPointer<QPushButton> Command2;  // "On Screen Keyboard"
    QPointer<QPushButton> Command4;  // "Message to Kitchen or Bar"
    QPointer<QPushButton> gobutt;    // "OK"
    QPointer<QPushButton> Command1;  // "CANCEL"

    // --- Hand-over fields, written before the pad is shown (hidden boxes).
    QPointer<QLineEdit> productext;  // the item line's text
    QPointer<QLineEdit> temptext;    // the item pad's copy of it
    QPointer<QLineEdit> dtloc;       // the item line's number
    QPointer<QLineEdit> tbid;        // the table id of the open bill
    QPointer<QLineEdit> loctable;    // the table id, as the item pad hands it over
    QString globcat;                 // caption of the department pressed last
    QString globorigin;              // origin code of the item line

    // --- Procedures and event handlers.
    void readdata();  // shows the item's own modifiers
    void Command5_Click(int index);
    // A mouse button released over a modifier button; the right one adds or renames the
    // modifier at that position.
    void Command5_MouseUp(int index, bool rightButton);
    void Command6_Click();
    void Command3_Click();
    void nobutt_Click();
    void littlebutt_Click();
    void lotbutt_Click();
    void yesbutt_Click();
    void resbutt_Click();
    void Command2_Click();
    void Command4_Click();
    void gobutt_Click();
    void Command1_Click();
    // The pad stops being the screen worked in: control goes back to where it came from.
    void Form_Deactivate();

    // Its own window on the right of the display, the height of the screen.
    QSize designSize() const override;

  protected:
    std::optional<QPoint> designPosition() const override;
    void createControls(QWidget* window) override;
    void formActivate() override;
    void formDeactivate() override { Form_Deactivate(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // What a position's modifier uses, from the last list shown there.
    struct Detail {
        QString ing;
        double ingqty = 0;
        std::array<QString, 4> taxname;
        std::array<double, 4> taxper{};
    };

    void showModifiers(const QString& where, const QVariantList& values);
    void writebill();  // the modifier line of the position pressed last
    // A line under the item: a modifier (its detail, its ingredient recorded) or the note typed
    // for the kitchen (no price, no ingredient); its records in one unit; false when the item
    // has no room left.
    bool storeline(const QString& name, const Money& price, const Detail& detail, bool modifier);
    // The note box's text, when it holds any, as a line of its own under the item, so that the
    // kitchen's ticket carries it; the box is emptied. False when it could not be written (the
    // member has been told).
    bool writenote();
    void addPrefix(const QString& text);

    // These outlive the pad's unloading, as the modifiers chosen so far do.
    std::array<Detail, kButtons> details;
    int lastpos = -1;
    QString modname;
    bool nomark = false;  // "NO......": the next modifier is charged nothing
};

}  // namespace tillora::orderentry
