// How assistive technologies see the window: as a frame, described by what
// its plot shows.
#pragma once

// Makes every Plotwin's accessible interface one that reports the role of a
// top-level window, where Qt's default for a plain widget is a client area,
// and gives as its description PlotDescription() of the current text and
// size, computed when asked. Once something has asked for the interface, an
// edit of the text sends a description-changed event with the window's next
// paint. Installing it again changes nothing.
void InstallPlotwinAccessible();
