#pragma once

#include <QList>
#include <QQueue>
#include <functional>

#include "common/dialogs/dialogs.h"

namespace tillora::dialogs {

// The test double: records every box and input box, answers from queues. A box with OK
// alone is answered OK; any other box, and every input box, needs a queued answer, else
// `onUnexpected` is called (tests make that a failure) and Cancel/No/"" is answered.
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
    // Runs before a box returns (a test can look at the screen while the box is up).
    void whileShown(std::function<void(const Shown&)> hook) { hook_ = std::move(hook); }

    const QList<Shown>& shown() const { return shown_; }
    QStringList texts() const;  // the text of every box and input prompt, in order
    // Takes the boxes shown so far (so a test can check them and then the rest).
    QList<Shown> take();
    bool pendingAnswers() const { return !answers_.isEmpty() || !inputs_.isEmpty(); }

    std::function<void(const QString&)> onUnexpected;

    Answer message(const Box& box) override;
    QString input(const Input& input) override;

  private:
    QList<Shown> shown_;
    QQueue<Answer> answers_;
    QQueue<QString> inputs_;
    std::function<void(const Shown&)> hook_;
};

}  // namespace tillora::dialogs
