#include <QApplication>

#include "app/quietfonts.h"
#include "app/runapplication.h"

int main(int argc, char* argv[])
{
    DropFontShapingWarnings();
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.funcgraph.Funcgraph"));
    RunApplication();
    QApplication::closeAllWindows();
    return 0;
}
