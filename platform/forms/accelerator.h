// Captions with an accelerator: "印刷 (&P)" shows as "印刷 (P)" with the P
// underlined, and Alt+P chooses it. "&&" stands for one "&".
#pragma once

#include <QString>
#include <string>

// The accelerator character, upper-cased; 0 when the caption has none.
char16_t AcceleratorOf(const std::string& caption);
// The caption without its accelerator marks.
QString CaptionText(const std::string& caption);
// The position of the underlined character in CaptionText; -1 when none.
int AcceleratorIndex(const std::string& caption);
