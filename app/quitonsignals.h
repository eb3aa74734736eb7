// The end of the program by a signal, made the end of a close.
#pragma once

class QCoreApplication;

// SIGTERM (a desktop's logout), SIGINT (Ctrl+C in the terminal that started
// the program) and SIGHUP (that terminal closed) end the application's event
// loop, as closing the window does: the window is destroyed on the way out,
// nothing is printed and the exit code is 0. A signal that the program was
// started ignoring (nohup) stays ignored. Does nothing on Windows, which
// ends a GUI program with window messages, not signals.
//
// CatchQuitSignals comes first in main, before the application exists: from
// then on a signal is caught and kept in a pipe, since a signal handler may
// call almost nothing of Qt. QuitOnSignals then has the application's loop
// read the pipe and quit, at once if a signal came meanwhile. Work that holds
// the loop (a paint of a long text, a wait on a clipboard that answers late)
// does not hold the end: half a second after the first signal the process
// ends with exit code 0 wherever it is, since it keeps nothing that a close
// would save.
void CatchQuitSignals();
void QuitOnSignals(QCoreApplication& application);
