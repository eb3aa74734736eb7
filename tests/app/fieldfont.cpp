// Prints the face that the window's field gets from the system's fonts, and
// whether it is proportional or monospaced: what scripts/fresh-root reports
// of a system that holds only the .deb and what it depends on.
// usage: fieldfont    (on a display, or with QT_QPA_PLATFORM=offscreen)
#include <cstdio>

#include <QApplication>
#include <QFontInfo>

#include "app/plotwin.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Plotwin window;
    const QFontInfo info(window.expression.font());
    std::printf("%s, %s\n", qPrintable(info.family()), info.fixedPitch() ? "monospaced" : "proportional");
    return 0;
}
