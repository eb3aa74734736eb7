// Prints what the layout of the labels rests on: the face that the label font
// resolves to, each character's advance width as the width of a label, and
// the label height.
// usage: QT_QPA_PLATFORM=offscreen labelmetrics
#include <cstdio>

#include <QFontInfo>
#include <QGuiApplication>

#include "graph/labelglyphs.h"

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    std::printf("%s\n", qPrintable(QFontInfo(LabelFont()).family()));
    const LabelGlyphs glyphs;
    for (int label : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, -47})
        std::printf("width of %d: %.17g\n", label, glyphs.Width(label));
    std::printf("height: %.17g\n", glyphs.Height());
    return 0;
}
