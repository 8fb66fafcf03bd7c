// Tokens of the component-stream text form (object_text.h).
//
// The lexer turns the text into identifiers (dotted paths included),
// integers, floats (a '.' or an exponent), strings (quoted parts and #n codes,
// joined by '+'), binary data ({ hex digits }), value markers (!name) and the
// symbols = : ( ) [ ] < > ,. Line breaks are white space; each token knows its
// line, and every error is an EParserError "Line N: ...". A UTF-8 byte-order
// mark at the start of the text is skipped.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/classes/text_syntax.h"

enum class TokenKind { End, Ident, Integer, Float, String, Binary, Marker, Symbol };

struct Token {
  TokenKind kind = TokenKind::End;
  std::string text;  // identifier, number or marker name, or the symbol
  StringUnits units;
  std::vector<uint8_t> bytes;
  int line = 1;
};

class TextLexer {
 public:
  explicit TextLexer(std::string text);

  const Token& Peek() const { return current_; }
  Token Next();

  [[noreturn]] void Fail(const std::string& message, int line) const;

 private:
  Token Scan();
  void SkipSpace();
  char At(size_t offset = 0) const {
    return pos_ + offset < text_.size() ? text_[pos_ + offset] : '\0';
  }
  Token ScanString();
  void ScanQuoted(StringUnits& units);
  void ScanCode(StringUnits& units);
  Token ScanNumber();
  Token ScanBinary();

  std::string text_;
  size_t pos_ = 0;
  int line_ = 1;
  Token current_;
};
