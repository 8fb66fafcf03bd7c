/*
 * Puts a one-entry cache in front of each converter; the two directions share no state, so one
 * does not prime the other.
 */
#include "platform/classes/object_text_memo.h"

#include "platform/classes/memory_stream.h"
#include "platform/classes/object_text.h"

std::string TObjectTextMemo::BinaryToText(const std::vector<uint8_t>& binary) {
  if (textKnown_ && binary == binaryIn_) return textOut_;
  // The flag stays false while the pair is replaced, so an exception between the two assignments
  // cannot match new input to old output.
  textKnown_ = false;
  TMemoryStream source(binary);
  TStringStream text;
  ObjectBinaryToText(source, text);
  binaryIn_ = binary;
  textOut_ = text.DataString();
  textKnown_ = true;
  return textOut_;
}

std::vector<uint8_t> TObjectTextMemo::TextToBinary(const std::string& text) {
  if (binaryKnown_ && text == textIn_) return binaryOut_;
  binaryKnown_ = false;
  TStringStream source(text);
  TMemoryStream binary;
  ObjectTextToBinary(source, binary);
  textIn_ = text;
  binaryOut_ = binary.Bytes();
  binaryKnown_ = true;
  return binaryOut_;
}
