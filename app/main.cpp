#include <QApplication>

#include "app/quietfonts.h"
#include "app/runapplication.h"
#include "app/startmessages.h"

int main(int argc, char* argv[])
{
    DropFontShapingWarnings();
    HoldStartMessages();
    QApplication application(argc, argv);
    ReleaseStartMessages();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.funcgraph.Funcgraph"));
    RunApplication();
    QApplication::closeAllWindows();
    return 0;
}
