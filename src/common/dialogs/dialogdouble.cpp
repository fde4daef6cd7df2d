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
    if (hook_) hook_(s);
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

}  // namespace tillora::dialogs
