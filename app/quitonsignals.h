// The end of the program by a signal, made the end of a close.
#pragma once

class QCoreApplication;

// From now on SIGTERM (a desktop's logout), SIGINT (Ctrl+C in the terminal
// that started the program) and SIGHUP (that terminal closed) end the
// application's event loop, as closing the window does: the window is
// destroyed on the way out, nothing is printed and the exit code is 0. The
// signal only wakes the event loop, through a pipe, and the loop ends it from
// there, since a signal handler may call almost nothing of Qt. A signal that
// the program was started ignoring (nohup) stays ignored. Does nothing
// on Windows, which ends a GUI program with window messages, not signals.
void QuitOnSignals(QCoreApplication& application);
