#pragma once

#include <QString>

// Which bill a table id names. The kind is told once, from the id's first letters with their
// letter case, so that no screen or rule reads it off the id's text again.
namespace tillora::bill {

// The first letters of a take-away's and a delivery's table id.
inline constexpr const char* kTakeOutKind = "Take Out";
inline constexpr const char* kDeliveryKind = "Delivery";

enum class TableKind {
    Table,      // a table of the plan
    QuickSale,  // a quick (cash) sale: "CS" and more, as "CS-1"
    TakeAway,   // "Take Out" and more, as "Take Out-205"
    Delivery,   // "Delivery" and more, as "Delivery207"
    Function,   // "F" alone: a function's deposit
};

struct TableRef {
    TableKind kind = TableKind::Table;
    QString id;

    // The id as given: blanks around it count, as they do in the lock and the rows.
    static TableRef of(const QString& id) {
        TableRef ref{TableKind::Table, id};
        if (id.startsWith(QLatin1String("CS")))
            ref.kind = TableKind::QuickSale;
        else if (id.startsWith(QLatin1String(kTakeOutKind)))
            ref.kind = TableKind::TakeAway;
        else if (id.startsWith(QLatin1String(kDeliveryKind)))
            ref.kind = TableKind::Delivery;
        else if (id == QLatin1String("F"))
            ref.kind = TableKind::Function;
        return ref;
    }

    bool quicksale() const { return kind == TableKind::QuickSale; }
    bool takeaway() const { return kind == TableKind::TakeAway; }
    bool delivery() const { return kind == TableKind::Delivery; }
    bool function() const { return kind == TableKind::Function; }
    // A take-away or delivery order: a bill without a table.
    bool order() const { return takeaway() || delivery(); }
};

}  // namespace tillora::bill
