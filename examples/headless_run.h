// The example run without a display (QT_QPA_PLATFORM=offscreen): it presses
// the main window's buttons itself — preview, then print pages 2 to 3 — writes
// a PNG of the open preview window, closes the main window (which stores the
// printer settings) and reports each step on standard output.
#pragma once

#include <string>

class TMainWindow;

// Runs the steps on the shown main window; 0 when all of them worked.
int RunHeadless(TMainWindow& window, const std::string& pictureFolder);
