// Line layouts shared through a bounded cache, keyed by the whole font record,
// the text and the prefix flag. Shaping is the slow part of text output, and a
// page lays out the same few texts when it is recorded (alignment) and every
// time it is played, so both ask here instead of shaping again. The cache holds
// the most recently used layouts; an evicted layout stays valid for whoever
// still holds it.
#pragma once

#include <memory>
#include <string_view>

#include "platform/graphics/text_layout.h"

std::shared_ptr<const LineLayout> SharedLineLayout(const LOGFONTA& logFont, std::string_view utf8,
                                                   bool prefix);
