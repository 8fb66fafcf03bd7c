// The example keeps its printer settings (printer, paper, orientation and the
// printer's whole device mode) between runs in a text file: the text form of
// the preview component's printer-settings component.
#pragma once

#include <string>

class TqvPrev;

// Puts the settings stored in the file back into prev's printer settings;
// false when there is no such file or it holds no usable settings.
bool RestorePrinterSettings(TqvPrev& prev, const std::string& path);
// Writes prev's printer settings into the file; false when it cannot.
bool StorePrinterSettings(TqvPrev& prev, const std::string& path);
