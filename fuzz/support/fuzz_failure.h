// Stopping a fuzz run on a broken promise of the code under test: the reason
// goes to standard error, then abort() makes libFuzzer keep the input.
#pragma once

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void FuzzFailure(const char* reason) {
  std::fprintf(stderr, "fuzz target: %s\n", reason);
  std::abort();
}
