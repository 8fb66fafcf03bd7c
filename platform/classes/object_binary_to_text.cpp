// Binary component stream -> text form (object_text.h).
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/classes/exceptions.h"
#include "platform/classes/object_text.h"
#include "platform/classes/text_syntax.h"
#include "platform/classes/utf16.h"
#include "platform/classes/value_reader.h"
#include "platform/classes/value_writer.h"

namespace {

// Walks the stream once by recursive descent: objects hold properties and child objects,
// properties hold values, and lists and collections hold further values. All methods share the
// read position of in_ and append to text_, so each must consume exactly its own part, including
// the end marker, or the next one starts in the wrong place.
class BinaryToText {
 public:
  BinaryToText(TStream& input, TStream& output) : in_(input), out_(output) {}

  // The text is gathered and written in one piece, also the part converted
  // before an error.
  void Convert() {
    try {
      in_.ReadSignature();
      ConvertObject(0);
    } catch (...) {
      Flush();
      throw;
    }
    Flush();
  }

 private:
  void Emit(const std::string& text) { text_ += text; }
  void Flush() {
    out_.WriteBuffer(text_.data(), int64_t(text_.size()));
    text_.clear();
  }
  static std::string Indent(int level) { return std::string(size_t(level) * 2, ' '); }

  void CheckDepth(int level) {
    // The recursion follows the nesting found in the input, so this limit is what bounds the use
    // of the call stack.
    if (level >= kMaxTextDepth) in_.Fail("Values or objects nested too deeply", in_.Position());
  }

  // A class or component name follows "object" and so may be a word that the
  // text form reserves elsewhere.
  std::string ReadName(const std::string& what, bool mayBeEmpty) {
    // Taken before reading, so that the error points at the start of the name and not behind it.
    const int64_t offset = in_.Position();
    const std::string name = in_.ReadStr();
    const bool ok = (mayBeEmpty && name.empty()) || IsValidIdent(name);
    if (!ok) in_.Fail("Invalid " + what + " \"" + name + "\"", offset);
    return name;
  }

  // Reads an optional flags byte with an optional child position, the class name, the component
  // name, the properties and then the child objects. Properties and children each end with their
  // own vaNull.
  void ConvertObject(int level) {
    CheckDepth(level);
    const int64_t offset = in_.Position();
    std::string keyword = "object";
    std::string childPos;
    const uint8_t first = in_.NextValue();
    // NextValue only looks at the byte. It is consumed below when its high half is the marker;
    // otherwise it is left in place as the start of the class name.
    if ((first & 0xF0) == kFilerFlagsMarker) {
      in_.ReadValue();
      const uint8_t flags = first & 0x0F;
      // A marker without flags has no text form of its own, and inherited and inline exclude each
      // other because only one keyword can be written.
      if (flags == 0 || (flags & ~kKnownFilerFlags) ||
          ((flags & ffInherited) && (flags & ffInline)))
        in_.Fail("Unsupported component flags", offset);
      if (flags & ffInherited) keyword = "inherited";
      if (flags & ffInline) keyword = "inline";
      if (flags & ffChildPos) childPos = " [" + IntegerText(in_.ReadValue()) + "]";
    }
    const std::string className = ReadName("class name", false);
    const std::string name = ReadName("component name", true);
    // An unnamed component gets the class alone, as in "object TPanel"; a named one becomes
    // "object Panel1: TPanel".
    Emit(Indent(level) + keyword + " " + (name.empty() ? "" : name + ": ") + className + childPos +
         "\n");
    ConvertProperties(level + 1);
    while (in_.NextValue() != vaNull) ConvertObject(level + 1);
    // Consumes the vaNull that ended the children; the one after the properties was consumed by
    // ConvertProperties.
    in_.ReadValue();
    Emit(Indent(level) + "end\n");
  }

  void ConvertProperties(int level) {
    while (in_.NextValue() != vaNull) {
      const int64_t offset = in_.Position();
      const std::string name = in_.ReadStr();
      // The name is written bare, without quotes, so a word that has a structural meaning in the
      // text form cannot be accepted here.
      if (!IsValidPath(name) || IsStructureWord(name))
        in_.Fail("Invalid property name \"" + name + "\"", offset);
      Emit(Indent(level) + name + " = ");
      ConvertValue(level);
      Emit("\n");
    }
    in_.ReadValue();
  }

  // A number stands alone when its stored tag is the smallest that holds it. Otherwise a marker
  // names the tag, so that a 5 stored as vaInt32 does not lose its width in the text.
  std::string IntegerText(TValueType tag) {
    const int64_t value = in_.ReadIntegerPayload(tag);
    const std::string text = std::to_string(value);
    if (SmallestIntegerTag(value) == tag) return text;
    return "!" + MarkerName(tag) + " " + text;
  }

  static std::string HexBytes(const uint8_t* bytes, size_t count) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text(count * 2, '0');
    for (size_t i = 0; i < count; ++i) {
      text[2 * i] = kDigits[bytes[i] >> 4];
      text[2 * i + 1] = kDigits[bytes[i] & 15];
    }
    return text;
  }

  // Spells out the stored bytes in stream order, for values that a decimal number would not
  // reproduce: infinities, NaNs and extended values finer than a double.
  static std::string RawFloat(TValueType tag, const uint8_t* bytes, size_t count) {
    return "!" + MarkerName(tag) + " {" + HexBytes(bytes, count) + "}";
  }

  template <class F>
  static std::string ShortestText(F value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    // Shortest output for 3 is "3", which would look like an integer, so it becomes "3.0"; "1e+30"
    // already shows that it is a float. Callers pass finite values only, so "inf" and "nan" do not
    // get here.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
  }

  std::string FloatText(TValueType tag) {
    switch (tag) {
      case vaExtended: {
        const Extended80 bytes = in_.ReadExtendedPayload();
        const double value = ExtendedToDouble(bytes);
        // Decimal text is used only if going through double gives back the same ten bytes. 1.5
        // does; 0.1 at full 64-bit precision does not, since its low bits are lost, and is written
        // as raw bytes.
        if (std::isfinite(value) && DoubleToExtended(value) == bytes) return ShortestText(value);
        return RawFloat(tag, bytes.data(), bytes.size());
      }
      case vaSingle: {
        const std::vector<uint8_t> bytes = in_.ReadBytes(4);
        float value;
        std::memcpy(&value, bytes.data(), 4);
        if (std::isfinite(value)) return "!single " + ShortestText(value);
        return RawFloat(tag, bytes.data(), 4);
      }
      case vaDouble:
      case vaDate: {
        const std::vector<uint8_t> bytes = in_.ReadBytes(8);
        double value;
        std::memcpy(&value, bytes.data(), 8);
        if (std::isfinite(value)) return "!" + MarkerName(tag) + " " + ShortestText(value);
        return RawFloat(tag, bytes.data(), 8);
      }
      default: {  // vaCurrency: a 64-bit integer in units of 1/10000
        const std::vector<uint8_t> bytes = in_.ReadBytes(8);
        int64_t value;
        std::memcpy(&value, bytes.data(), 8);
        // Negated as unsigned, because the smallest int64_t has no positive counterpart and
        // negating it directly would overflow.
        const uint64_t magnitude = value < 0 ? 0 - uint64_t(value) : uint64_t(value);
        // Adding 10000 and dropping the first digit keeps leading zeros: 500 gives 10500, then
        // "0500", trimmed to "05", so the text is 0.05. Trimming stops at one digit, so 20000
        // becomes 2.0.
        std::string fraction = std::to_string(magnitude % 10000 + 10000).substr(1);
        while (fraction.size() > 1 && fraction.back() == '0') fraction.pop_back();
        return std::string("!currency ") + (value < 0 ? "-" : "") +
               std::to_string(magnitude / 10000) + "." + fraction;
      }
    }
  }

  static bool IsPlain(uint32_t c) { return c >= 0x20 && c < 0x7F; }

  // Quotes units, printable ASCII (and literal characters) inside '...'.
  static std::string Quote(const StringUnits& units) {
    std::string text;
    bool open = false;
    for (const StringUnit& unit : units) {
      // Codes stand outside the quotes, so an open quote is closed first: a, line feed, b becomes
      // 'a'#10'b'.
      if (unit.isCode) {
        if (open) text += '\'', open = false;
        text += "#" + std::to_string(unit.value);
        continue;
      }
      if (!open) text += '\'', open = true;
      // A quote inside the text is doubled, so it's becomes 'it''s'.
      if (unit.value == '\'') text += '\'';
      AppendUtf8(text, unit.value);
    }
    // Closes a quote still open at the end; with no units at all the result is the empty literal
    // ''.
    if (open || text.empty()) text += open ? "'" : "''";
    return text;
  }

  std::string StringText(TValueType tag) {
    StringUnits units;
    if (tag == vaWString) {
      // Works on single UTF-16 units, so a character outside the basic plane becomes two codes,
      // one for each surrogate.
      for (char16_t unit : in_.ReadWidePayload()) units.push_back({unit, !IsPlain(unit)});
    } else {
      const std::string bytes = in_.ReadStringPayload(tag);
      for (size_t i = 0; i < bytes.size();) {
        const uint32_t byte = uint8_t(bytes[i]);
        if (tag == vaUTF8String && byte >= 0x80) {
          const Utf8Char c = DecodeUtf8(bytes, i);
          // Only well-formed characters from U+00A0 on are written literally. Malformed bytes and
          // the control characters U+0080 to U+009F fall through to one code per byte: U+0085,
          // stored as C2 85, becomes #194#133.
          if (c.length && c.codePoint >= 0xA0) {
            units.push_back({c.codePoint, false});
            i += c.length;
            continue;
          }
        }
        units.push_back({byte, !IsPlain(byte)});
        ++i;
      }
    }
    const std::string text = Quote(units);
    // The marker is left out only when the units alone lead to the same string type, so the type
    // is not lost in the text.
    if (InferredStringTag(units) == tag) return text;
    return "!" + MarkerName(tag) + " " + text;
  }

  std::string IdentText() {
    const std::string ident = in_.ReadStr();
    // A bare identifier must not read as a value or structure word; one that would, or that is no
    // valid path, is quoted after "!ident".
    if (IsValidPath(ident) && !IsValueWord(ident) && !IsStructureWord(ident)) return ident;
    StringUnits units;
    for (char c : ident) units.push_back({uint8_t(c), !IsPlain(uint8_t(c))});
    return "!ident " + Quote(units);
  }

  // level is the indentation of the line on which the value starts; the contents of lists, binary
  // data and collections go deeper from there.
  void ConvertValue(int level) {
    CheckDepth(level);
    const int64_t offset = in_.Position();
    const TValueType tag = in_.ReadValue();
    switch (tag) {
      case vaNull:
        return Emit("Null");
      case vaFalse:
        return Emit("False");
      case vaTrue:
        return Emit("True");
      case vaNil:
        return Emit("nil");
      case vaInt8:
      case vaInt16:
      case vaInt32:
      case vaInt64:
        return Emit(IntegerText(tag));
      case vaExtended:
      case vaSingle:
      case vaDouble:
      case vaDate:
      case vaCurrency:
        return Emit(FloatText(tag));
      case vaString:
      case vaLString:
      case vaWString:
      case vaUTF8String:
        return Emit(StringText(tag));
      case vaIdent:
        return Emit(IdentText());
      case vaList:
        return ConvertList(level);
      case vaSet:
        return ConvertSet();
      case vaBinary:
        return ConvertBinary(level);
      case vaCollection:
        return ConvertCollection(level);
    }
    // Each case above returns, so only a tag without a case gets here.
    in_.Unexpected("A value", tag, offset);
  }

  void ConvertList(int level) {
    Emit("(");
    // vaNull ends the list, so it cannot appear as an element, though ConvertValue accepts it
    // elsewhere.
    while (in_.NextValue() != vaNull) {
      Emit("\n" + Indent(level + 1));
      ConvertValue(level + 1);
    }
    in_.ReadValue();
    Emit(")");
  }

  void ConvertSet() {
    Emit("[");
    bool first = true;
    while (true) {
      const int64_t offset = in_.Position();
      const std::string member = in_.ReadStr();
      // A set ends with an empty name, not with vaNull, so the loop has to read a member before it
      // can tell that there is none.
      if (member.empty()) break;
      if (!IsValidIdent(member)) in_.Fail("Invalid set member \"" + member + "\"", offset);
      Emit((first ? "" : ", ") + member);
      first = false;
    }
    Emit("]");
  }

  void ConvertBinary(int level) {
    const std::vector<uint8_t> bytes = in_.ReadBinaryPayload();
    Emit("{");
    constexpr size_t kBytesPerLine = 32;
    // 70 bytes make lines of 32, 32 and 6 bytes, that is 64, 64 and 12 digits; no bytes at all
    // give "{}".
    for (size_t i = 0; i < bytes.size(); i += kBytesPerLine)
      Emit("\n" + Indent(level + 1) +
           HexBytes(bytes.data() + i, std::min(kBytesPerLine, bytes.size() - i)));
    Emit("}");
  }

  void ConvertCollection(int level) {
    Emit("<");
    while (in_.NextValue() != vaNull) {
      Emit("\n" + Indent(level + 1) + "item");
      const int64_t offset = in_.Position();
      const TValueType tag = in_.ReadValue();
      // An item may start with an integer, written in brackets after "item"; the vaList that opens
      // its properties must then follow. Without the integer, the tag just read has to be that
      // vaList itself.
      if (tag == vaInt8 || tag == vaInt16 || tag == vaInt32 || tag == vaInt64) {
        Emit(" [" + IntegerText(tag) + "]");
        in_.CheckValue(vaList);
      } else if (tag != vaList) {
        in_.Unexpected("A collection item", tag, offset);
      }
      Emit("\n");
      // ConvertProperties makes no depth check of its own, so the item's level is checked here.
      CheckDepth(level + 1);
      ConvertProperties(level + 2);
      Emit(Indent(level + 1) + "end");
    }
    in_.ReadValue();
    Emit(">");
  }

  ValueReader in_;
  TStream& out_;
  std::string text_;
};

}  // namespace

// When this throws, output may already hold the text converted up to the error, so a caller that
// needs a complete result must discard it.
void ObjectBinaryToText(TStream& input, TStream& output) { BinaryToText(input, output).Convert(); }
