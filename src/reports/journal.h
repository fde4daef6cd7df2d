#pragma once

#include <QCalendarWidget>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <optional>

#include "common/forms/build.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "reports/rules/journalread.h"
#include "reports/runreport.h"

namespace tillora::reports {

// What a journal screen declares of itself to the frame.
struct JournalLayout {
    const char* heading = "";  // the title at the top left
    // The list: its table, date field, columns and the field its total sums.
    JournalSource source{};
    QString openingFormat{};     // the grid's header at opening
    QString readFormat{};        // after every read; empty: the opening one
    const char* totalCaption{};  // the caption beside the total; none: the journal has no total
    QString totalFormat{};       // the total's money format, "$###0.00"
    bool boxesToday = false;     // both boxes get today at opening, the start box first
    bool hasList = true;         // false: a journal of reports alone, no list is read
    // The list is counted at once and its rows read as they scroll into view: a journal whose
    // period can hold a year of a busy restaurant's rows. Its reads hold no rows or keys.
    bool windowed = false;
};

// The frame of the date-range journals: a start and a finishing date picked on two month
// calendars, the rows of one table of the shared database in that period listed with their
// total, and the period printed through the report runner. Each journal derives from it,
// declares its layout, builds its own buttons and says what differs (its own box rules or
// picks, the date check, Show all, what a touch on the list does).
//
// The dates the boxes show are the frame's own typed values: the boxes are filled by the
// program alone and only show them, in the forms the box rules give.
class journal : public forms::Form {
    Q_OBJECT
  public:
    // The frame's controls, made before the journal's own; a journal's layout test reads both.
    static forms::Table frameControls();
    // Where the journal's buttons stand: stacked at the right, the first at the top.
    static constexpr forms::Twips buttonAt(int index) {
        return {13080, 1200 + index * 1200, 2040, 1080};
    }
    // A journal's button, the index-th of the stack at the right; its exit with the caption
    // "EXIT" and a larger face.
    static constexpr forms::Control button(const char* name, const char* caption, int index,
                                           forms::Fill fill, unsigned flags = 0) {
        return {.kind = forms::Kind::Button,
                .name = name,
                .rect = buttonAt(index),
                .caption = caption,
                .font = forms::bold(12),
                .flags = flags,
                .slot = fill};
    }
    static constexpr forms::Control exitButton(const char* name, int index, forms::Fill fill) {
        forms::Control row = button(name, "EXIT", index, fill);
        row.font = forms::bold(14);
        return row;
    }
    // Under the total, across the list's width: a journal's note.
    static constexpr forms::Twips kUnderTotal{240, 10440, 12600, 960};

    QPointer<QLabel> heading;
    QPointer<QLabel> slabel;  // "Start Date"
    QPointer<QLineEdit> sdate;
    QPointer<QLabel> flabel;  // "Finishing Date"
    QPointer<QLineEdit> fdate;
    QPointer<forms::Grid> vengrid;
    QPointer<QLabel> tlabel;    // the total's caption
    QPointer<QLabel> texpense;  // the period's total
    QPointer<QCalendarWidget> sMonthView;
    QPointer<QCalendarWidget> fMonthView;

    // A touch on a date box opens its calendar on today.
    void sdate_Click();
    void fdate_Click();
    // A day picked on a calendar.
    virtual void sMonthView_DateClick(const QDate& day);
    virtual void fMonthView_DateClick(const QDate& day);

    // Lists the period and shows its total; a database failure is shown and the list stays.
    void readdata();
    // Empty boxes and dates after today or before 1 January 1990 become today.
    void datecheck();
    // Both boxes emptied, both calendars hidden, every row of the table listed.
    void showall();
    // The hide and close of the exit button.
    void exitjournal();

    // The dates the boxes show; none for an empty box.
    std::optional<QDate> startday() const { return start_; }
    std::optional<QDate> finishday() const { return finish_; }
    // The rows listed by the last read, with their keys, and its total (a windowed list's
    // total alone).
    const JournalRead& listed() const { return listed_; }

    // The period formula on the report's date field ("{t.f}"): none when both boxes are
    // empty (the report covers its whole table); an empty box counts as today.
    std::optional<QString> periodformula(const QString& field) const;
    // Prints a period report after the journal's question; a failure of the run is shown.
    Result printperiod(const QString& file, const QString& field, const QString& question);

  protected:
    explicit journal(const QString& name);
    virtual const JournalLayout& journalLayout() const = 0;
    // The journal's own controls, made after the frame's, and their connections.
    virtual void createButtons(QWidget* window) = 0;
    // A touch on the list; row 1 is the first row under the header.
    virtual void vengrid_Click(int row) { (void)row; }

    // The program fills a box: its date and the text it is set to, then the box rules.
    void setStart(const std::optional<QDate>& day, const QString& text);
    void setFinish(const std::optional<QDate>& day, const QString& text);
    void setStart(const std::optional<QDate>& day);  // in the system's short date form
    void setFinish(const std::optional<QDate>& day);
    // The box rules, run whenever a box's text changes: the finishing box shows its date as
    // "dd mmm yyyy"; the start box as "d mmm yyyy" once the finishing box holds a date.
    virtual void sdate_Change();
    virtual void fdate_Change();
    // Shows the total of a read: in the journal's money format, "0" when there is none.
    virtual void showtotal(const std::optional<double>& total);

    void createControls(QWidget* window) final;
    void formLoad() override;
    void formUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void list(const std::optional<Period>& period);
    void listwindowed(const std::optional<Period>& period);
    std::optional<QDate> start_, finish_;
    JournalRead listed_;
};

// The texts of the box forms: "5 Dec 2026" and "05 Dec 2026", the system's month names.
QString startform(const QDate& day);
QString finishform(const QDate& day);

}  // namespace tillora::reports
