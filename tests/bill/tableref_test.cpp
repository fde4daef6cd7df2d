#include "bill/tableref.h"

#include "support/fixture.h"

namespace tillora::bill {
namespace {

// The kind of bill is told by the id's first letters with their letter case, the blanks around
// the id counting: a table named "cs1" or " CS1" is a table, and only "F" alone is a function.
TEST(TableRefTest, TheKindIsToldByTheFirstLettersInTheirCase) {
    const struct Case {
        const char* id;
        TableKind kind;
    } cases[] = {
        {"T1", TableKind::Table},
        {"", TableKind::Table},
        {"CS-TILL1", TableKind::QuickSale},
        {"CS", TableKind::QuickSale},
        {"cs-till1", TableKind::Table},
        {" CS-1", TableKind::Table},
        {"Take Out-205", TableKind::TakeAway},
        {"Take Out", TableKind::TakeAway},
        {"TAKE OUT-205", TableKind::Table},
        {"Take Ou", TableKind::Table},
        {"Delivery207", TableKind::Delivery},
        {"delivery207", TableKind::Table},
        {"F", TableKind::Function},
        {"F1", TableKind::Table},
        {"F ", TableKind::Table},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const TableRef ref = TableRef::of(QString::fromLatin1(c.id));
        EXPECT_EQ(ref.kind, c.kind);
        EXPECT_EQ(ref.id, QString::fromLatin1(c.id));
        EXPECT_EQ(ref.order(), c.kind == TableKind::TakeAway || c.kind == TableKind::Delivery);
    }
}

}  // namespace
}  // namespace tillora::bill
