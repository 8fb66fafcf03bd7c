/*
 * Moves the settings between component and file as one text, in binary mode so its bytes pass
 * unchanged.
 */
#include "printer_settings_file.h"

#include <fstream>
#include <iterator>

#include "components/qvPrev.h"
#include "platform/classes/exceptions.h"

// [settings-file]
bool RestorePrinterSettings(TqvPrev& prev, const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  try {
    prev.PrinterSettingsFromText(text);
  } catch (const Exception&) {
    return false;
  }
  return true;
}

bool StorePrinterSettings(TqvPrev& prev, const std::string& path) {
  const std::string text = prev.PrinterSettingsToText();
  // Checked before opening, because trunc would wipe the settings stored earlier.
  if (text.empty()) return false;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  // Flushing here makes a failed write show in the result.
  return bool(file.flush());
}
// [settings-file]
