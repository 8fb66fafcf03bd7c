// The per-thread keyboard-state table.
#include "platform/forms/keyboard_state.h"

#include <array>
#include <cstring>

namespace {
// Keeps one zero-initialised key table per thread, which the two functions copy whole, so a
// caller's buffer must hold all 256 bytes.
thread_local std::array<uint8_t, kKeyboardStateSize> threadKeyState{};
}  // namespace

int GetKeyboardState(uint8_t* keyState) {
  if (!keyState) return 0;
  std::memcpy(keyState, threadKeyState.data(), threadKeyState.size());
  return 1;
}

int SetKeyboardState(const uint8_t* keyState) {
  if (!keyState) return 0;
  std::memcpy(threadKeyState.data(), keyState, threadKeyState.size());
  return 1;
}
