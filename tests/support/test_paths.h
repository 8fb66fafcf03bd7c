// Paths of files the tests read from the source tree.
#pragma once

#include <cstdlib>
#include <string>

inline std::string SourcePath(const std::string& relative) {
  const char* root = std::getenv("ZELKOVA_SOURCE_DIR");
  return std::string(root ? root : ".") + "/" + relative;
}
