// Prints what the layout of the labels rests on: the face that the label font
// resolves to, each character's advance width as the width of a label, and
// the label height. With --faces, the faces the label font asks for instead,
// one a line, the first preferred.
// usage: QT_QPA_PLATFORM=offscreen labelmetrics [--faces]
#include <cstdio>
#include <cstring>

#include <QFontInfo>
#include <QGuiApplication>

#include "graph/labelglyphs.h"

int main(int argc, char* argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--faces") == 0) {
        for (const char* face : labelFaces)
            std::printf("%s\n", face);
        return 0;
    }
    QGuiApplication application(argc, argv);
    std::printf("%s\n", qPrintable(QFontInfo(LabelFont()).family()));
    LabelGlyphs glyphs;
    for (int label : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, -47})
        std::printf("width of %d: %.17g\n", label, glyphs.Width(label));
    std::printf("height: %.17g\n", glyphs.Height());
    return 0;
}
