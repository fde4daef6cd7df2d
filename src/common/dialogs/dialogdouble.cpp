/*
 * Answers dialogs from queues instead of a screen. A call first records what was asked, then takes
 * the front of its queue; with the queue empty, an OK box is answered OK, and the others report to
 * onUnexpected and fall back to a refusal or an empty answer. Answers must be queued in the order
 * the dialogs will ask for them.
 */
#include "common/dialogs/dialogdouble.h"

namespace tillora::dialogs {

QStringList DialogDouble::texts() const {
    QStringList out;
    for (const Shown& s : shown_) out << (s.isInput ? s.input.prompt : s.box.text);
    return out;
}

QList<DialogDouble::Shown> DialogDouble::take() {
    QList<Shown> out;
    out.swap(shown_);
    return out;
}

Answer DialogDouble::message(const Box& box) {
    Shown s;
    s.box = box;
    shown_ << s;
    // The hook runs before the queue is read, so it can itself queue the answer to this box.
    if (hook_) hook_(s);
    // The queue comes before the OK shortcut, so a box with OK alone also uses up a queued answer.
    if (!answers_.isEmpty()) return answers_.dequeue();
    if (box.buttons == Buttons::Ok) return Answer::Ok;
    if (onUnexpected) onUnexpected(QStringLiteral("unanswered box: ") + box.text);
    return box.buttons == Buttons::OkCancel ? Answer::Cancel : Answer::No;
}

QString DialogDouble::input(const Input& in) {
    Shown s;
    s.isInput = true;
    s.input = in;
    shown_ << s;
    if (hook_) hook_(s);
    if (!inputs_.isEmpty()) return inputs_.dequeue();
    if (onUnexpected) onUnexpected(QStringLiteral("unanswered input box: ") + in.prompt);
    return QString();
}

template <class T>
std::optional<T> DialogDouble::choice(QQueue<std::optional<T>>& queue, const QString& what) {
    choosers_ << what;
    if (!queue.isEmpty()) return queue.dequeue();
    if (onUnexpected) onUnexpected(QStringLiteral("unanswered chooser: ") + what);
    return std::nullopt;
}

std::optional<QString> DialogDouble::file(const FileRequest& request) {
    return choice(files_, QStringLiteral("file ") + request.filter);
}

std::optional<QColor> DialogDouble::colour(const QColor& initial) {
    lastColour_ = initial;
    return choice(colours_, QStringLiteral("colour"));
}

std::optional<QFont> DialogDouble::font(const QFont& initial) {
    lastFont_ = initial;
    return choice(fonts_, QStringLiteral("font"));
}

}  // namespace tillora::dialogs
