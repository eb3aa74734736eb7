// A start without a window system ends with one line of its own, not with
// Qt's abort.
#pragma once

// From HoldStartMessages() until ReleaseStartMessages(), which bracket the
// construction of the QApplication, Qt's messages are held back. If Qt finds
// no platform plugin that opens (no X server, no Wayland compositor, or the
// one that QT_QPA_PLATFORM names fails), the program writes
// "funcgraph: cannot open a display (DISPLAY or WAYLAND_DISPLAY)" on stderr
// and exits with code 1; the held messages, which only explain how Qt
// searched, are dropped. Otherwise ReleaseStartMessages() passes them on to
// the handler installed before, in their order. On Windows and macOS both
// do nothing.
void HoldStartMessages();
void ReleaseStartMessages();
