// The text form of a binary component stream, and the two converters.
//
// ObjectBinaryToText reads a binary stream ("TPF0" ...) value by value and
// writes its text form; ObjectTextToBinary parses that form and writes the
// binary stream. Neither looks at component classes: they translate values.
//
//   object Form1: TForm1
//     Caption = 'Form1'
//     Font.Name = #65325#65331' '#65328#12468#12471#12483#12463
//     BorderIcons = [biSystemMenu]
//     Panels = <
//       item
//         Width = 300
//       end>
//     Glyph.Data = {
//       0A0B0C...}
//     DesignValue = (
//       'Canon'
//       0)
//     object Button1: TButton
//     end
//   end
//
// Strings are quoted with '' for a quote; #n gives one character code (a
// byte of a byte string, a UTF-16 unit of a wide string); parts may be joined
// with +. Which tag a string gets follows from its text: any code above 255
// makes a wide string, any literal character outside ASCII a UTF-8 string,
// otherwise a short or long byte string by length. Where that would not give
// back the stored tag, and for integers stored wider than needed, the text
// carries a marker before the value: !int8 !int16 !int32 !int64 !lstring
// !utf8 !wstring !ident !extended !double !single !currency !date. A float
// that is not exactly a double is written as its raw bytes, "!extended
// {hex}". So binary -> text -> binary gives back the same bytes.
//
// Malformed binary input raises EReadError naming the offset; malformed text
// raises EParserError naming the line.
#pragma once

#include <string>

#include "platform/classes/stream.h"

void ObjectBinaryToText(TStream& input, TStream& output);
void ObjectTextToBinary(TStream& input, TStream& output);
