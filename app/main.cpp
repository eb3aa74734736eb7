#include <QApplication>

#include "app/runapplication.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.funcgraph.Funcgraph"));
    RunApplication();
    QApplication::closeAllWindows();
    return 0;
}
