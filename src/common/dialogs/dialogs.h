#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <memory>
#include <optional>

#include "common/format/messagetext.h"

class QMessageBox;
class QInputDialog;

namespace tillora::dialogs {

enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct Box {
    QString text;  // lines separated by a carriage return alone
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    QString title;  // empty: the program's own name
};

struct Input {
    QString prompt;
    QString title;
    QString defaultText;
    bool secret = false;  // what is typed shows as dots (a merchant's settings, a password)
};

// A picture or other file to choose. The filter is written as the system writes it:
// "Picture format (*.bmp, *.gif)|*.bmp;*.gif|", a description and its patterns, "|" between.
struct FileRequest {
    QString filter;
    QString title;  // empty: the dialog's own
};

// Where boxes go: real dialogs on screen, or the test double.
class Backend {
  public:
    virtual ~Backend() = default;
    virtual Answer message(const Box& box) = 0;
    virtual QString input(const Input& input) = 0;  // Cancel answers ""
    // The choosers answer nothing when cancelled.
    virtual std::optional<QString> file(const FileRequest& request) = 0;
    virtual std::optional<QColor> colour(const QColor& initial) = 0;
    virtual std::optional<QFont> font(const QFont& initial) = 0;
};

// A message box; returns the button chosen.
Answer msgBox(const QString& text, Icon icon = Icon::None, Buttons buttons = Buttons::Ok,
              const QString& title = QString());
// An input box with one line; Cancel answers an empty text.
QString inputBox(const QString& prompt, const QString& title = QString(),
                 const QString& defaultText = QString());

// An input box as `input` describes it; Cancel answers an empty text.
QString input(const Input& input);

// The file, colour and font dialogs: the path, colour or font chosen, nothing when cancelled.
std::optional<QString> chooseFile(const QString& filter, const QString& title = QString());
std::optional<QColor> chooseColour(const QColor& initial);
std::optional<QFont> chooseFont(const QFont& initial);

// A filter as the system writes it, as Qt's file dialog takes it: "Picture format (*.bmp,
// *.gif)|*.bmp;*.gif|" gives "Picture format (*.bmp, *.gif) (*.bmp *.gif)"; several pairs
// give one line each.
QString fileFilter(const QString& systemFilter);

// The box of a task that failed where no message of its own is set: the system's advice text
// and the error's description, with the stop icon.
void unableToComplete(const QString& description);
// Its text is format::unableToCompleteText, for a caller that shows it itself.
// The boxes as the screen shows them, not yet shown: touch-sized (buttons a finger high,
// readable text), over the active screen, which they are centred on.
std::unique_ptr<QMessageBox> messageWindow(const Box& box);
std::unique_ptr<QInputDialog> inputWindow(const Input& input);

// Replaces the backend (tests); nullptr restores the screen dialogs.
void setBackend(Backend* backend);

}  // namespace tillora::dialogs
