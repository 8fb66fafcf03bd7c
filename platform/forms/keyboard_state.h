// The keyboard state of the calling thread: 256 bytes, one per virtual-key
// code, bit 0x80 set while the key is down and bit 0x01 while its toggle is
// on.
//
// The table is the state the process reports to itself: SetKeyboardState
// writes it, GetKeyboardState reads it back, and nothing else changes it. It
// starts with every key up. Each thread has its own table.
#pragma once

#include <cstdint>

constexpr int VK_CONTROL = 17;

constexpr int kKeyboardStateSize = 256;

// Copies the calling thread's table into keyState (256 bytes). Returns
// non-zero on success, 0 for a null buffer.
int GetKeyboardState(uint8_t* keyState);
// Replaces the calling thread's table by keyState (256 bytes). Returns
// non-zero on success, 0 for a null buffer.
int SetKeyboardState(const uint8_t* keyState);
