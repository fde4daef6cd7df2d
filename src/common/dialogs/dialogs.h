#pragma once

#include <QString>
#include <memory>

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
};

// Where boxes go: real dialogs on screen, or the test double.
class Backend {
  public:
    virtual ~Backend() = default;
    virtual Answer message(const Box& box) = 0;
    virtual QString input(const Input& input) = 0;  // Cancel answers ""
};

// A message box; returns the button chosen.
Answer msgBox(const QString& text, Icon icon = Icon::None, Buttons buttons = Buttons::Ok,
              const QString& title = QString());
// An input box with one line; Cancel answers an empty text.
QString inputBox(const QString& prompt, const QString& title = QString(),
                 const QString& defaultText = QString());

// The box of a task that failed where no message of its own is set: the system's advice text
// and the error's description, with the stop icon.
void unableToComplete(const QString& description);

// Joins lines with the carriage return that separates the lines of a box.
QString lines(std::initializer_list<QString> parts);

// The boxes as the screen shows them, not yet shown: touch-sized (buttons a finger high,
// readable text), over the active screen, which they are centred on.
std::unique_ptr<QMessageBox> messageWindow(const Box& box);
std::unique_ptr<QInputDialog> inputWindow(const Input& input);

// Replaces the backend (tests); nullptr restores the screen dialogs.
void setBackend(Backend* backend);

}  // namespace tillora::dialogs
