// Makes the README's screenshot: the real window, drawn offscreen by the
// program's own code, with an expression typed into its field.
// usage: QT_QPA_PLATFORM=offscreen screenshot OUTPUT.png
#include <cstdio>

#include <QApplication>
#include <QTest>

#include "app/plotwin.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    Plotwin window;
    window.resize(800, 480);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QTest::keyClicks(&window.expression, "sin x + cos(2*x)/2");
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
