#include <cstdio>

#include <QApplication>

#include "app/messagefilter.h"
#include "app/quitonsignals.h"
#include "app/runapplication.h"

int main(int argc, char* argv[])
{
    CatchQuitSignals();
    // The test of signals at the start sends them from this line on.
    if (qEnvironmentVariableIsSet("FUNCGRAPH_SAY_MAIN"))
        std::fputs("main\n", stderr);
    HoldStartMessages(argc, argv);
    QApplication application(argc, argv);
    ReleaseStartMessages();
    QuitOnSignals(application);
    QGuiApplication::setDesktopFileName(QStringLiteral(FUNCGRAPH_APP_ID));
    RunApplication();
    QApplication::closeAllWindows();
    return 0;
}
