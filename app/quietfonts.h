// Keeps Qt's warnings about unshapeable scripts off stderr.
#pragma once

// A letter of a script that the field's font has no OpenType tables for
// (Syriac, Thaana, Devanagari, ...) makes Qt warn on stderr, once for every
// face it tries, while the field goes on showing the text. The program reports
// nothing, so those warnings are dropped; every other message still reaches
// the handler that was installed before.
void DropFontShapingWarnings();
