/*
 * Splits a caption into its display text and the index of its accelerator in a single pass, Parse,
 * which each of the three public functions runs afresh.
 */
#include "platform/forms/accelerator.h"

namespace {

struct ParsedCaption {
  QString text;
  int accelerator = -1;
};

ParsedCaption Parse(const std::string& caption) {
  const QString source = QString::fromStdString(caption);
  ParsedCaption parsed;
  for (qsizetype i = 0; i < source.size(); ++i) {
    // An "&" that ends the caption stays as text. "A&&B&C" gives "A&BC" with accelerator 3; a
    // later mark is dropped without moving the first.
    if (source[i] == u'&' && i + 1 < source.size()) {
      ++i;
      if (source[i] != u'&' && parsed.accelerator < 0) parsed.accelerator = int(parsed.text.size());
    }
    parsed.text += source[i];
  }
  return parsed;
}

}  // namespace

char16_t AcceleratorOf(const std::string& caption) {
  const ParsedCaption parsed = Parse(caption);
  if (parsed.accelerator < 0) return 0;
  return parsed.text[parsed.accelerator].toUpper().unicode();
}

QString CaptionText(const std::string& caption) { return Parse(caption).text; }

int AcceleratorIndex(const std::string& caption) { return Parse(caption).accelerator; }
