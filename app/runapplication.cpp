/*
 * Runs Qt's event loop around one window.
 */
#include "app/runapplication.h"

#include <QApplication>

#include "app/plotwin.h"

void RunApplication()
{
    // Destroyed on return, before main's QApplication.
    Plotwin window;
    window.show();
    QApplication::exec();
}
