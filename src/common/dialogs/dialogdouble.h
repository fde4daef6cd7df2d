#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QQueue>
#include <functional>
#include <optional>

#include "common/dialogs/dialogs.h"

namespace tillora::dialogs {

// The test double: records every box and input box, answers from queues. A box with OK
// alone is answered OK; any other box, and every input box, needs a queued answer, else
// `onUnexpected` is called (tests make that a failure) and Cancel/No/"" is answered. The file,
// colour and font dialogs answer from queues of their own (nothing queued: `onUnexpected`, and
// the dialog counts as cancelled); what they were asked is kept apart from the boxes.
class DialogDouble : public Backend {
  public:
    struct Shown {
        bool isInput = false;
        Box box;      // for message boxes
        Input input;  // for input boxes
    };

    DialogDouble() { setBackend(this); }
    ~DialogDouble() override { setBackend(nullptr); }

    void answer(Answer a) { answers_.enqueue(a); }
    void type(const QString& text) { inputs_.enqueue(text); }
    // What the next file, colour or font dialog gives; nullopt: the user cancels it.
    void chooseFile(std::optional<QString> path) { files_.enqueue(path); }
    void chooseColour(std::optional<QColor> colour) { colours_.enqueue(colour); }
    void chooseFont(std::optional<QFont> font) { fonts_.enqueue(font); }
    // Runs before a box returns (a test can look at the screen while the box is up).
    void whileShown(std::function<void(const Shown&)> hook) { hook_ = std::move(hook); }

    const QList<Shown>& shown() const { return shown_; }
    QStringList texts() const;  // the text of every box and input prompt, in order
    // Takes the boxes shown so far (so a test can check them and then the rest).
    QList<Shown> take();
    bool pendingAnswers() const {
        return !answers_.isEmpty() || !inputs_.isEmpty() || !files_.isEmpty() ||
               !colours_.isEmpty() || !fonts_.isEmpty();
    }

    // The choosers opened, in order: "file <filter>", "colour", "font".
    const QStringList& choosers() const { return choosers_; }
    QColor lastColour() const { return lastColour_; }  // the colour the last one started at
    QFont lastFont() const { return lastFont_; }

    std::function<void(const QString&)> onUnexpected;

    Answer message(const Box& box) override;
    QString input(const Input& input) override;
    std::optional<QString> file(const FileRequest& request) override;
    std::optional<QColor> colour(const QColor& initial) override;
    std::optional<QFont> font(const QFont& initial) override;

  private:
    template <class T>
    std::optional<T> choice(QQueue<std::optional<T>>& queue, const QString& what);
    QList<Shown> shown_;
    QQueue<Answer> answers_;
    QQueue<QString> inputs_;
    QQueue<std::optional<QString>> files_;
    QQueue<std::optional<QColor>> colours_;
    QQueue<std::optional<QFont>> fonts_;
    QStringList choosers_;
    QColor lastColour_;
    QFont lastFont_;
    std::function<void(const Shown&)> hook_;
};

}  // namespace tillora::dialogs
