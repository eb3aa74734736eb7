#include <QApplication>

#include "app/messagefilter.h"
#include "app/quitonsignals.h"
#include "app/runapplication.h"

int main(int argc, char* argv[])
{
    CatchQuitSignals();
    HoldStartMessages(argc, argv);
    QApplication application(argc, argv);
    ReleaseStartMessages();
    QuitOnSignals(application);
    QGuiApplication::setDesktopFileName(QStringLiteral(FUNCGRAPH_APP_ID));
    RunApplication();
    QApplication::closeAllWindows();
    return 0;
}
