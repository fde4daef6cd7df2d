#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

class QPushButton;

namespace tillora::db {
class Recordset;
}

namespace tillora::menusetup {

// The look of a department button as the department table stores it; an empty text means
// that nothing is stored.
struct ButtonLook {
    QString caption;
    QString picture;
    QString colour;  // a colour number (red + 256 x green + 65536 x blue) as text
    QString fontName;
    QString fontSize;
    bool bold = false;
    bool italic = false;
};

// A colour as a colour number, and back.
qint64 colourNumber(const QColor& colour);
QColor numberColour(qint64 number);

// A picture file named in the department table, read as picture data only; a null picture
// when the file is missing or holds no picture. "0" and "" name none.
QPixmap departmentPicture(const QString& stored);

// The back colour of a department button, painted as the order entry screen paints it.
void setButtonColour(QPushButton* button, const QColor& colour);
QColor buttonColour(const QPushButton* button);

// A stored look that cannot be shown, with the description the screen tells.
struct LookError {
    QString description;
};

// A number stored as text in the department table; anything else is a LookError
// ("Type mismatch").
double storedNumber(const QString& text);

// Shows a `categories` row on its department button: caption, picture (one that cannot be read
// is left off, without a word), back colour, font name and size where the row stores them,
// bold and italic. Returns the look as stored; a look that cannot be shown is a LookError.
ButtonLook showDepartmentRow(QPushButton* button, const db::Recordset& row);

}  // namespace tillora::menusetup
