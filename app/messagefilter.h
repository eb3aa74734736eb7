// The program's one filter of Qt's messages: it holds back what Qt says while
// it starts, and drops what only Qt's own plumbing is concerned with.
#pragma once

// Installs the filter; later calls change nothing. Every message that it
// neither holds nor drops reaches the handler installed before it.
//
// Dropped, held or not, are Qt's warnings that the user can do nothing
// about, which would only fill the terminal that started the program:
// - a letter of a script that the field's font has no OpenType tables for
//   (Syriac, Thaana, Devanagari, ...) makes Qt warn once for every face it
//   tries, while the field goes on showing the text;
// - a text of some hundred million characters is more than Qt lays out in
//   one line: it warns that it has no room for a glyph at every paint of the
//   field, the caret's blink included, while the field keeps the whole text;
// - Qt's field checks where a selection starts against its text, then has
//   the input method commit what it was composing, and checks again: when
//   the commit has shortened the text, it warns and leaves the selection as
//   it was (the program's own calls would warn as QLineEdit, and still do);
// - a start outside a login session (su, a container, a chroot) has no
//   XDG_RUNTIME_DIR, and Qt says which folder it takes instead;
// - once the accessibility bus has gone or its registry hangs, every key
//   makes the bridge warn that the bus is not connected or did not reply,
//   while the field takes the key all the same.
void FilterMessages();

// HoldStartMessages installs the filter and, where the environment names the
// display server (X11 and Wayland systems), holds Qt's messages back until
// ReleaseStartMessages passes them on in their order; the two bracket the
// construction of the QApplication, to which argc and argv go too.
//
// If Qt cannot start meanwhile, the program ends with exit code 1. When
// neither QT_QPA_PLATFORM nor -platform named a platform and no display
// server answers, its stderr holds only the line
// "funcgraph: cannot open a display (DISPLAY or WAYLAND_DISPLAY)": the held
// messages only tell how Qt searched. Otherwise Qt's own messages pass
// unchanged, since they name the plugin that failed.
void HoldStartMessages(int argc, char* argv[]);
void ReleaseStartMessages();
