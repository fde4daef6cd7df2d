// A bare Qt window, shown full screen and ended once it has been painted: what the start-up
// benchmark compares the program's start with.
#include <QApplication>
#include <QWidget>

#include "firstpaint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.showFullScreen();
    QuitAfterFirstPaint end(&window);
    return app.exec();
}
