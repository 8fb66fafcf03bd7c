/*
 * Finds the font alias file and adds it to fontconfig's current configuration, once per process.
 * LoadFontAliases asks FontAliasesPath for the file, which takes the first candidate folder that
 * holds it as a regular file.
 */
#include "platform/graphics/font_aliases.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

constexpr char kFileName[] = "zelkova-fonts.conf";

// The folder of the installed library (or program) that holds this code.
std::filesystem::path CodeFolder() {
  Dl_info info{};
  // The address of a function in this code leads to the binary it was linked into, whether library
  // or program.
  if (dladdr(reinterpret_cast<const void*>(&FontAliasesPath), &info) == 0 || !info.dli_fname)
    return {};
  std::error_code error;
  const std::filesystem::path file = std::filesystem::canonical(info.dli_fname, error);
  return error ? std::filesystem::path() : file.parent_path();
}

std::vector<std::filesystem::path> CandidateFolders() {
  std::vector<std::filesystem::path> folders;
  if (const char* folder = std::getenv("ZELKOVA_FONTS_DIR")) folders.emplace_back(folder);
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) folders.push_back(executable.parent_path() / "fonts");
  if (const std::filesystem::path code = CodeFolder(); !code.empty())
    folders.push_back((code / ZELKOVA_INSTALLED_FONTS_DIR).lexically_normal());
  folders.emplace_back(ZELKOVA_BUILD_FONTS_DIR);
  folders.emplace_back(ZELKOVA_SOURCE_FONTS_DIR);
  return folders;
}

}  // namespace

std::string FontAliasesPath() {
  for (const std::filesystem::path& folder : CandidateFolders()) {
    // With an error code, a missing or unreadable folder does not throw and the search moves on.
    std::error_code error;
    const std::filesystem::path file = folder / kFileName;
    if (std::filesystem::is_regular_file(file, error)) return file.string();
  }
  return {};
}

bool LoadFontAliases() {
  // The static initializer runs once even with several threads, and a failure is kept too, so
  // changing ZELKOVA_FONTS_DIR afterwards has no effect.
  static const bool loaded = [] {
    const std::string path = FontAliasesPath();
    if (path.empty() || !FcInit()) return false;
    FcConfig* config = FcConfigGetCurrent();
    return FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(path.c_str()), FcTrue) ==
           FcTrue;
  }();
  return loaded;
}
