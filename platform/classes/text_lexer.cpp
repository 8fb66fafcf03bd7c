/*
 * Splits the text form of components into tokens, always one token ahead: the constructor scans
 * the first, and Next hands out current_ and scans its successor. A lexical error is therefore
 * raised one call before the faulty token would be returned. Scan chooses the token kind by the
 * first character, and its helpers advance the shared pos_ and line_.
 */
#include "platform/classes/text_lexer.h"

#include "platform/classes/exceptions.h"
#include "platform/classes/utf16.h"

namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  // Clearing bit 0x20 turns a lower-case letter into upper case, so 'f' and 'F' both give 15. The
  // caller must have checked IsHexDigit.
  return (c & ~0x20) - 'A' + 10;
}

}  // namespace

TextLexer::TextLexer(std::string text) : text_(std::move(text)) {
  if (text_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
  current_ = Scan();
}

void TextLexer::Fail(const std::string& message, int line) const {
  throw EParserError("Line " + std::to_string(line) + ": " + message);
}

Token TextLexer::Next() {
  Token token = std::move(current_);
  current_ = Scan();
  return token;
}

void TextLexer::SkipSpace() {
  while (pos_ < text_.size()) {
    const char c = text_[pos_];
    // Only '\n' counts as a line, so a "\r\n" pair counts once.
    if (c == '\n') ++line_;
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return;
    ++pos_;
  }
}

Token TextLexer::Scan() {
  SkipSpace();
  Token token;
  token.line = line_;
  if (pos_ >= text_.size()) return token;
  const char c = At();
  if (IsLetter(c)) {
    const size_t start = pos_;
    while (IsLetter(At()) || IsDigit(At()) || (At() == '.' && IsLetter(At(1)))) ++pos_;
    token.kind = TokenKind::Ident;
    token.text = text_.substr(start, pos_ - start);
    return token;
  }
  if (c == '\'' || c == '#') return ScanString();
  // A minus sign belongs to a number only when a digit or '$' follows directly; otherwise it ends
  // as an invalid character.
  if (IsDigit(c) || c == '$' || (c == '-' && (IsDigit(At(1)) || At(1) == '$'))) return ScanNumber();
  if (c == '{') return ScanBinary();
  if (c == '!') {
    const size_t start = ++pos_;
    while (IsLetter(At()) || IsDigit(At())) ++pos_;
    token.kind = TokenKind::Marker;
    token.text = text_.substr(start, pos_ - start);
    if (token.text.empty()) Fail("A marker name is expected after '!'", line_);
    return token;
  }
  if (std::string("=:()[]<>,").find(c) != std::string::npos) {
    ++pos_;
    token.kind = TokenKind::Symbol;
    token.text = std::string(1, c);
    return token;
  }
  Fail("Invalid character '" + std::string(1, c) + "' (code " + std::to_string(uint8_t(c)) + ")",
       line_);
}

Token TextLexer::ScanString() {
  Token token;
  token.kind = TokenKind::String;
  token.line = line_;
  while (true) {
    while (At() == '\'' || At() == '#') {
      if (At() == '\'')
        ScanQuoted(token.units);
      else
        ScanCode(token.units);
    }
    // 'abc' + 'def' continues the string, also across lines.
    const size_t savedPos = pos_;
    // Without a '+' the position goes back to the end of the string. The line must go back with
    // it, or the next Scan would count the skipped line breaks twice.
    const int savedLine = line_;
    SkipSpace();
    if (At() == '+') {
      ++pos_;
      SkipSpace();
      if (At() == '\'' || At() == '#') continue;
      Fail("A string is expected after '+'", line_);
    }
    pos_ = savedPos;
    line_ = savedLine;
    return token;
  }
}

void TextLexer::ScanQuoted(StringUnits& units) {
  ++pos_;  // the opening quote
  while (true) {
    if (pos_ >= text_.size() || At() == '\n' || At() == '\r') Fail("Unterminated string", line_);
    if (At() == '\'') {
      // A doubled quote stands for one quote: 'it''s' gives four units. A single one ends the
      // string.
      if (At(1) != '\'') {
        ++pos_;
        return;
      }
      units.push_back({'\'', false});
      pos_ += 2;
      continue;
    }
    const Utf8Char c = DecodeUtf8(text_, pos_);
    if (c.length == 0) Fail("Invalid UTF-8 in a string", line_);
    if (c.codePoint < 0x20)
      Fail("Control character in a string; write it as #" + std::to_string(c.codePoint), line_);
    units.push_back({c.codePoint, false});
    pos_ += c.length;
  }
}

void TextLexer::ScanCode(StringUnits& units) {
  ++pos_;  // '#'
  uint32_t value = 0;
  size_t digits = 0;
  const bool hex = At() == '$';
  if (hex) ++pos_;
  while (hex ? IsHexDigit(At()) : IsDigit(At())) {
    // For #$41 this gives 4 * 16 + 1 = 65. The range is checked after each digit, so value is at
    // most 0xFFFF before the next step and cannot overflow. Leading zeros count towards the six
    // digits.
    value = value * (hex ? 16 : 10) + uint32_t(hex ? HexValue(At()) : At() - '0');
    ++pos_;
    if (++digits > 6 || value > 0xFFFF) Fail("Character code out of range (0 to 65535)", line_);
  }
  if (digits == 0) Fail("Invalid character code after '#'", line_);
  units.push_back({value, true});
}

Token TextLexer::ScanNumber() {
  Token token;
  token.line = line_;
  const size_t start = pos_;
  if (At() == '-') ++pos_;
  if (At() == '$') {
    ++pos_;
    while (IsHexDigit(At())) ++pos_;
    token.kind = TokenKind::Integer;
  } else {
    while (IsDigit(At())) ++pos_;
    token.kind = TokenKind::Integer;
    if (At() == '.' && IsDigit(At(1))) {
      ++pos_;
      while (IsDigit(At())) ++pos_;
      token.kind = TokenKind::Float;
    }
    if ((At() == 'e' || At() == 'E') &&
        (IsDigit(At(1)) || ((At(1) == '+' || At(1) == '-') && IsDigit(At(2))))) {
      // Skips the 'e' and the sign or first digit after it, both already checked. In "2e-3" the
      // loop then reads the 3.
      pos_ += 2;
      while (IsDigit(At())) ++pos_;
      token.kind = TokenKind::Float;
    }
  }
  token.text = text_.substr(start, pos_ - start);
  // Refuses a number that runs straight into a letter, such as "12abc", instead of splitting it
  // into two tokens.
  if (IsLetter(At()) || IsDigit(At())) Fail("Invalid number " + token.text + At(), line_);
  return token;
}

Token TextLexer::ScanBinary() {
  Token token;
  token.kind = TokenKind::Binary;
  token.line = line_;
  ++pos_;  // '{'
  // Holds the first digit of a pair, or -1 between pairs. "4F" stores 4 and then appends 4 << 4 |
  // 15 = 79; white space may stand even between the two digits.
  int high = -1;
  while (true) {
    SkipSpace();
    if (pos_ >= text_.size()) Fail("Unterminated binary data", token.line);
    const char c = At();
    ++pos_;
    if (c == '}') break;
    if (!IsHexDigit(c)) Fail("Invalid hexadecimal digit '" + std::string(1, c) + "'", line_);
    if (high < 0) {
      high = HexValue(c);
    } else {
      token.bytes.push_back(uint8_t(high << 4 | HexValue(c)));
      high = -1;
    }
  }
  if (high >= 0) Fail("Binary data with an odd number of hexadecimal digits", line_);
  return token;
}
