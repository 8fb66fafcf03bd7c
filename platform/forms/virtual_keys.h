// Virtual-key codes, as the class library's key events carry them, and the
// code of a Qt key.
//
// Letters and digits are their upper-case ASCII codes ('P' for P, whatever
// the Shift key). The plus and minus keys of the main keyboard are
// VK_OEM_PLUS and VK_OEM_MINUS (the key that carries "+" over "=" counts as
// plus, with or without Shift), the ones of the numeric keypad VK_ADD and
// VK_SUBTRACT.
#pragma once

#include <Qt>
#include <cstdint>

using WORD = uint16_t;

constexpr WORD VK_RETURN = 0x0D;
constexpr WORD VK_ESCAPE = 0x1B;
constexpr WORD VK_SPACE = 0x20;
constexpr WORD VK_PRIOR = 0x21;
constexpr WORD VK_NEXT = 0x22;
constexpr WORD VK_END = 0x23;
constexpr WORD VK_HOME = 0x24;
constexpr WORD VK_LEFT = 0x25;
constexpr WORD VK_UP = 0x26;
constexpr WORD VK_RIGHT = 0x27;
constexpr WORD VK_DOWN = 0x28;
constexpr WORD VK_ADD = 0x6B;
constexpr WORD VK_SUBTRACT = 0x6D;
constexpr WORD VK_OEM_PLUS = 0xBB;
constexpr WORD VK_OEM_MINUS = 0xBD;

// The virtual-key code of a Qt key; 0 for a key that has none here.
WORD VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);
