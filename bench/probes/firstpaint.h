// What both start-up probes end on: the first time their window has been painted. The window's
// own paint comes first in a pass that paints its whole tree and hands it to the display, so the
// program ends at the loop's next turn, once the pass is done; a window never painted ends the
// program with 3 after 20 seconds.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QuitAfterFirstPaint : public QObject {
  public:
    explicit QuitAfterFirstPaint(QWidget* window) : window_(window) {
        window->installEventFilter(this);
        QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(3); });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!painted_ && watched == window_ && event->type() == QEvent::Paint) {
            painted_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

  private:
    QPointer<QWidget> window_;
    bool painted_ = false;
};
