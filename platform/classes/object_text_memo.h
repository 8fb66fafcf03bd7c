// Conversions between a component stream and its text form (object_text.h)
// that remember their last input and result: converting the same bytes
// again gives the same result at the cost of a comparison. Errors are raised
// as by the conversion and leave nothing remembered.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TObjectTextMemo {
 public:
  std::string BinaryToText(const std::vector<uint8_t>& binary);
  std::vector<uint8_t> TextToBinary(const std::string& text);

 private:
  std::vector<uint8_t> binaryIn_;
  std::string textOut_;
  bool textKnown_ = false;
  std::string textIn_;
  std::vector<uint8_t> binaryOut_;
  bool binaryKnown_ = false;
};
