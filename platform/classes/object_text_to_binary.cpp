// Text form -> binary component stream (object_text.h).
#include <bit>
#include <charconv>
#include <cstring>
#include <limits>

#include "platform/classes/exceptions.h"
#include "platform/classes/object_text.h"
#include "platform/classes/text_lexer.h"
#include "platform/classes/text_syntax.h"
#include "platform/classes/utf16.h"
#include "platform/classes/value_writer.h"

namespace {

// Reads until Read returns zero or less, so the lexer gets the whole text before any of it is
// parsed.
std::string ReadAll(TStream& input) {
  std::string text;
  char chunk[4096];
  for (int64_t n; (n = input.Read(chunk, sizeof chunk)) > 0;) text.append(chunk, size_t(n));
  return text;
}

// A recursive descent parser that looks one token ahead with Peek() and consumes with Next(). Each
// value goes to the writer as soon as it is parsed, and nothing here takes it back if a later
// token fails.
class TextToBinary {
 public:
  TextToBinary(TStream& input, TStream& output) : lexer_(ReadAll(input)), out_(output) {}

  void Convert() {
    out_.WriteSignature();
    ConvertObject(0);
    if (lexer_.Peek().kind != TokenKind::End)
      lexer_.Fail("Text after the final 'end'", lexer_.Peek().line);
  }

 private:
  // Reports the line of the next unread token, so it suits checks made before Next(). Where the
  // token in question is already consumed, callers save its line and use lexer_.Fail directly.
  [[noreturn]] void Fail(const std::string& message) { lexer_.Fail(message, lexer_.Peek().line); }

  bool AtSymbol(char symbol) const {
    return lexer_.Peek().kind == TokenKind::Symbol && lexer_.Peek().text[0] == symbol;
  }
  // Compares without regard to ASCII case, so END closes an object just as end does.
  bool AtWord(const char* word) const {
    return lexer_.Peek().kind == TokenKind::Ident &&
           UpperCaseAscii(lexer_.Peek().text) == UpperCaseAscii(word);
  }
  void ExpectSymbol(char symbol) {
    if (!AtSymbol(symbol)) Fail(std::string("'") + symbol + "' expected");
    lexer_.Next();
  }
  std::string ExpectIdent(const std::string& what) {
    if (lexer_.Peek().kind != TokenKind::Ident || !IsValidIdent(lexer_.Peek().text))
      Fail(what + " expected");
    return lexer_.Next().text;
  }
  // Names are short strings of at most 255 bytes.
  void WriteName(const std::string& name) {
    if (name.size() > 255) Fail("Name longer than 255 bytes");
    out_.WriteStr(name);
  }
  // Objects and values share one depth count, which bounds the recursion: deeply nested input
  // raises a parser error instead of exhausting the stack.
  void CheckDepth(int depth) {
    if (depth >= kMaxTextDepth) Fail("Values or objects nested too deeply");
  }

  void ConvertObject(int depth) {
    CheckDepth(depth);
    uint8_t flags = 0;
    if (AtWord("inherited"))
      flags = ffInherited;
    else if (AtWord("inline"))
      flags = ffInline;
    else if (!AtWord("object"))
      Fail("'object' expected");
    lexer_.Next();
    std::string name;
    // Taken before the name is consumed, because the length check below runs after later tokens
    // have been read.
    int classLine = lexer_.Peek().line;
    std::string className = ExpectIdent("A class name");
    // The first identifier is the class name unless a colon follows. "object Button1: TButton"
    // gives name Button1 and class TButton; "object TButton" gives an empty name.
    if (AtSymbol(':')) {
      lexer_.Next();
      name = className;
      classLine = lexer_.Peek().line;
      className = ExpectIdent("A class name");
    }
    bool hasChildPos = false;
    if (AtSymbol('[')) {
      lexer_.Next();
      flags |= ffChildPos;
      hasChildPos = true;
    }
    // The flags byte is written only when a flag is set, and must come before the position and the
    // class name. "inherited X: TX [2]" sets both ffInherited and ffChildPos in one byte.
    if (flags) out_.WriteValue(TValueType(kFilerFlagsMarker | flags));
    if (hasChildPos) {
      ConvertInteger(std::nullopt);
      ExpectSymbol(']');
    }
    // A length byte of 0xF0 or more would read as the flags byte.
    if (className.size() >= kFilerFlagsMarker)
      lexer_.Fail("Class name longer than 239 bytes", classLine);
    WriteName(className);
    WriteName(name);
    // Properties must all come before the first child object. The vaNull after this loop ends the
    // property list and the one after the children ends the child list; both are written even when
    // the lists are empty.
    while (!AtWord("end") && !AtWord("object") && !AtWord("inherited") && !AtWord("inline"))
      ConvertProperty(depth + 1);
    out_.WriteValue(vaNull);
    while (!AtWord("end")) ConvertObject(depth + 1);
    lexer_.Next();
    out_.WriteValue(vaNull);
  }

  void ConvertProperty(int depth) {
    const Token& token = lexer_.Peek();
    // Refusing structure words here is what stops the item loop in ConvertCollection from taking a
    // stray "object" as a property. The end of the text fails here too, so loops waiting for "end"
    // cannot run forever.
    if (token.kind != TokenKind::Ident || !IsValidPath(token.text) || IsStructureWord(token.text))
      Fail(token.kind == TokenKind::End ? "'end' expected" : "A property name expected");
    WriteName(lexer_.Next().text);
    ExpectSymbol('=');
    ConvertValue(depth);
  }

  void ConvertValue(int depth) {
    CheckDepth(depth);
    const Token& token = lexer_.Peek();
    switch (token.kind) {
      case TokenKind::Marker:
        return ConvertMarked();
      case TokenKind::Integer:
        return ConvertInteger(std::nullopt);
      case TokenKind::Float:
        return out_.WriteFloat(ParseDouble(lexer_.Next()));
      case TokenKind::String: {
        // Worked out in its own statement because the order in which function arguments are
        // evaluated is unspecified: Next() might otherwise move the lexer before the units are
        // examined.
        const TValueType tag = InferredStringTag(token.units);
        return WriteString(tag, lexer_.Next());
      }
      case TokenKind::Ident:
        if (IsStructureWord(token.text)) Fail("A value expected, not '" + token.text + "'");
        if (token.text.size() > 255) Fail("Identifier longer than 255 bytes");
        return out_.WriteIdent(lexer_.Next().text);
      case TokenKind::Binary:
        return out_.WriteBinary(lexer_.Next().bytes);
      case TokenKind::Symbol:
        break;
      case TokenKind::End:
        Fail("A value expected before the end of the text");
    }
    switch (token.text[0]) {
      case '(':
        lexer_.Next();
        out_.WriteValue(vaList);
        // An unclosed list ends with an error, since ConvertValue fails at the end of the text.
        // Values are separated by nothing but their own tokens; a comma is rejected as a value.
        while (!AtSymbol(')')) {
          // vaNull ends a list, so it cannot be one of its values.
          if (AtWord("Null")) Fail("Null cannot be a value in a list");
          ConvertValue(depth + 1);
        }
        lexer_.Next();
        out_.WriteValue(vaNull);
        return;
      case '[': {
        lexer_.Next();
        std::vector<std::string> members;
        while (!AtSymbol(']')) {
          // Commas are required between members and a trailing one fails, as a member name must
          // follow it. "[]" writes an empty set.
          if (!members.empty()) ExpectSymbol(',');
          members.push_back(ExpectIdent("A set member"));
          if (members.back().size() > 255) Fail("Set member longer than 255 bytes");
        }
        lexer_.Next();
        out_.WriteSet(members);
        return;
      }
      case '<':
        lexer_.Next();
        ConvertCollection(depth);
        return;
      default:
        Fail("A value expected, not '" + token.text + "'");
    }
  }

  // Each item is written as an optional index integer, then vaList, its properties and a vaNull.
  // One more vaNull ends the collection, so an item without properties still has its own
  // terminator.
  void ConvertCollection(int depth) {
    out_.WriteValue(vaCollection);
    while (!AtSymbol('>')) {
      if (!AtWord("item")) Fail("'item' or '>' expected");
      lexer_.Next();
      if (AtSymbol('[')) {
        lexer_.Next();
        ConvertInteger(std::nullopt);
        ExpectSymbol(']');
      }
      out_.WriteValue(vaList);
      while (!AtWord("end")) ConvertProperty(depth + 1);
      lexer_.Next();
      out_.WriteValue(vaNull);
    }
    lexer_.Next();
    out_.WriteValue(vaNull);
  }

  void ConvertMarked() {
    const Token marker = lexer_.Next();
    const std::optional<TValueType> tag = MarkerTag(marker.text);
    if (!tag) Fail("Unknown value marker !" + marker.text);
    const Token& token = lexer_.Peek();
    switch (*tag) {
      case vaInt8:
      case vaInt16:
      case vaInt32:
      case vaInt64:
        return ConvertInteger(tag);
      case vaLString:
      case vaUTF8String:
      case vaWString:
      case vaIdent:
        if (token.kind != TokenKind::String) Fail("A string expected after !" + marker.text);
        return WriteString(*tag, lexer_.Next());
      default:
        return ConvertFloat(*tag, marker.text);
    }
  }

  // Accepts an optional minus, then an optional $ for hexadecimal, so -$10 is -16. The whole token
  // must be digits after that; a lone "-" or "$" fails.
  int64_t ParseInteger(const Token& token) {
    std::string_view text = token.text;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) text.remove_prefix(1);
    const bool hex = !text.empty() && text[0] == '$';
    if (hex) text.remove_prefix(1);
    uint64_t magnitude = 0;
    const auto result =
        std::from_chars(text.data(), text.data() + text.size(), magnitude, hex ? 16 : 10);
    // The negative range is one larger, so -9223372036854775808 is accepted but the same digits
    // without the minus are not. Hexadecimal follows the same limit: $FFFFFFFFFFFFFFFF is an
    // error, not -1.
    const uint64_t limit = negative ? uint64_t(1) << 63 : uint64_t(INT64_MAX);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || magnitude > limit)
      lexer_.Fail("Invalid integer " + token.text, token.line);
    // Negating while unsigned avoids signed overflow for a magnitude of 2^63, which has no
    // positive int64_t form.
    return negative ? int64_t(0 - magnitude) : int64_t(magnitude);
  }

  void ConvertInteger(std::optional<TValueType> tag) {
    if (lexer_.Peek().kind != TokenKind::Integer) Fail("An integer expected");
    const Token token = lexer_.Next();
    const int64_t value = ParseInteger(token);
    const TValueType smallest = SmallestIntegerTag(value);
    // The comparison relies on the integer tags being numbered in order of width. "!int32 5" is
    // stored wide as asked, while "!int8 300" fails because 300 needs 16 bits.
    if (tag && *tag < smallest)
      lexer_.Fail(token.text + " does not fit !" + MarkerName(*tag), token.line);
    out_.WriteIntegerAs(tag ? *tag : smallest, value);
  }

  // std::from_chars ignores the locale, so the decimal separator is always a point. A value out of
  // range, such as 1e400, is an error, and so is a hexadecimal integer token.
  double ParseDouble(const Token& token) {
    double value = 0;
    const auto result =
        std::from_chars(token.text.data(), token.text.data() + token.text.size(), value);
    if (result.ec != std::errc() || result.ptr != token.text.data() + token.text.size())
      lexer_.Fail("Invalid number " + token.text, token.line);
    return value;
  }

  void ConvertFloat(TValueType tag, const std::string& marker) {
    const Token token = lexer_.Next();
    // The raw form must have exactly the stored size: 10 bytes for extended, 4 for single, 8 for
    // double, currency and date. The bytes then follow the tag unchanged, in stream order.
    const size_t size = tag == vaExtended ? 10 : tag == vaSingle ? 4 : 8;
    if (token.kind == TokenKind::Binary) {
      if (token.bytes.size() != size)
        lexer_.Fail("!" + marker + " takes " + std::to_string(size) + " bytes", token.line);
      out_.WriteValue(tag);
      out_.Stream().WriteBuffer(token.bytes.data(), int64_t(size));
      return;
    }
    if (token.kind != TokenKind::Integer && token.kind != TokenKind::Float)
      lexer_.Fail("A number expected after !" + marker, token.line);
    // Branches off before ParseDouble, since going through a double could round a large amount.
    if (tag == vaCurrency) return WriteCurrency(token);
    const double value = ParseDouble(token);
    if (tag == vaExtended) return out_.WriteExtended(DoubleToExtended(value));
    out_.WriteValue(tag);
    if (tag == vaSingle)
      out_.WriteLittleEndian(std::bit_cast<uint32_t>(float(value)), 4);
    else
      out_.WriteLittleEndian(std::bit_cast<uint64_t>(value), 8);
  }

  // A currency value is an integer count of 1/10000, parsed without rounding.
  void WriteCurrency(const Token& token) {
    const std::string& text = token.text;
    const size_t dot = text.find('.');
    const std::string fraction = dot == std::string::npos ? "" : text.substr(dot + 1);
    if (fraction.size() > 4 || text.find_first_of("eE$") != std::string::npos)
      lexer_.Fail("Invalid currency value " + text, token.line);
    Token whole = token;
    // Padding the fraction to four digits and dropping the point scales by 10000. 12.5 becomes
    // "125000", 3 becomes "30000", and -0.5 becomes "-05000", which keeps its sign and gives
    // -5000. ParseInteger then applies the 64-bit range check.
    whole.text = text.substr(0, dot) + (fraction + "0000").substr(0, 4);
    const int64_t units = ParseInteger(whole);
    out_.WriteValue(vaCurrency);
    out_.WriteLittleEndian(uint64_t(units), 8);
  }

  void WriteString(TValueType tag, const Token& token) {
    if (tag == vaWString) {
      std::u16string wide;
      for (const StringUnit& unit : token.units) {
        if (unit.isCode) {
          // A code is stored as one UTF-16 unit without checking, so an unpaired surrogate
          // survives the round trip. A literal character goes through UTF-8 instead and may become
          // two units.
          wide += char16_t(unit.value);
        } else {
          std::string utf8;
          AppendUtf8(utf8, unit.value);
          wide += Utf8ToUtf16(utf8);
        }
      }
      return out_.WriteWideString(wide);
    }
    std::string bytes;
    for (const StringUnit& unit : token.units) {
      if (!unit.isCode) {
        // In a byte string a literal character adds its UTF-8 bytes but a code adds exactly one
        // byte: a literal é gives C3 A9, while #233 gives E9.
        AppendUtf8(bytes, unit.value);
        continue;
      }
      if (unit.value > 255)
        lexer_.Fail("Character code #" + std::to_string(unit.value) + " does not fit a byte string",
                    token.line);
      bytes += char(unit.value);
    }
    // The quoted form is not checked with IsValidIdent, so an identifier with unusual characters
    // can be written back; only the one-byte length limit applies.
    if (tag == vaIdent) {
      if (bytes.size() > 255) lexer_.Fail("Identifier longer than 255 bytes", token.line);
      out_.WriteValue(vaIdent);
      return out_.WriteStr(bytes);
    }
    // The limit counts bytes, not characters. 255 bytes still fit the short form; 256 move to
    // vaLString. An explicit !lstring keeps the long tag however short the text is.
    if (tag == vaString && bytes.size() > 255) tag = vaLString;
    out_.WriteStringAs(tag, bytes);
  }

  TextLexer lexer_;
  ValueWriter out_;
};

}  // namespace

void ObjectTextToBinary(TStream& input, TStream& output) { TextToBinary(input, output).Convert(); }
