// A touch on a line of the bill makes it the line the line commands work on: the delete panel
// names it, "Modify" is offered for an item line and the modifiers pad is primed with it, and
// "No Charge" is enabled.
#include "common/format/number.h"
#include "orderentry/enterceipt.h"
#include "orderentry/extraform.h"
#include "orderentry/productform.h"

namespace tillora::orderentry {

int enterceipt::billrowsel() const {
    // The grid counts its heading as row 0; no row selected reads as the heading.
    return bill[0]->currentRow() + 1;
}

void enterceipt::bill_Click(int) {
    if (extraori == QLatin1String("extra")) forms::instance<productform>().show();
    Command6->setVisible(false);
    const int r = billrowsel();
    const QString line = linetext(r);
    itemtodelete->setText(line);
    if (line != QLatin1String("Description") && !line.startsWith(QLatin1Char('[')))
        modbutt->setVisible(true);
    splitbill->setFormatString(QString::fromLatin1(bill::kSplitFormat));
    ncbutt->setEnabled(true);
    splitbutt->setVisible(false);
    forms::instance<productform>().hide();
    bill[0]->setVisible(true);
    // While a split bill is open a touch moves a unit of the line onto it.
    if (!tbframe->isHidden()) {
        addtosplitbill();
        printcheck();
        return;
    }
    if (r == 0 || line == QLatin1String("Description") || line.startsWith(QLatin1Char('['))) {
        modbutt->setVisible(false);
        return;
    }
    modbutt->setVisible(true);
    extraform& pad = forms::loaded<extraform>();
    pad.productext->setText(line);
    const bill::Line* selected = billline(r);
    pad.dtloc->setText(selected && selected->recordid ? format::cstr(*selected->recordid)
                                                      : QString());
    pad.tbid->setText(table->text().trimmed());
    pad.globorigin = selected ? selected->origin : QString();
}

}  // namespace tillora::orderentry
