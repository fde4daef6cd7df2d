// A bare Qt window, shown full screen and ended after the first pass of the event loop: what
// the start-up benchmark compares the program's start with.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.showFullScreen();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
