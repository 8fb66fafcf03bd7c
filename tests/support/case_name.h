// Names for the cases of a parameterised test (the part after the last "/"
// in "Instance/Suite.Test/Name"), made of the values that tell the cases
// apart, so that test lists and CTest show "Pages/RenderClampTest.Clamps/minus5"
// rather than an index or the bytes of the parameter. GoogleTest allows only
// letters, digits and underscores: the parts are joined by "_", a minus sign
// before a digit becomes "minus" and any other run of characters one "_".
#pragma once

#include <cctype>
#include <sstream>
#include <string>

template <class... Parts>
std::string CaseName(const Parts&... parts) {
  std::ostringstream joined;
  joined << std::boolalpha;
  const char* separator = "";
  ((joined << separator << parts, separator = "_"), ...);
  const std::string text = joined.str();
  std::string name;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = text[i];
    if (std::isalnum(c) && c < 0x80)
      name += char(c);
    else if (c == '-' && i + 1 < text.size() && std::isdigit(uint8_t(text[i + 1])))
      name += "minus";
    else if (!name.empty() && name.back() != '_')
      name += '_';
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name.empty() ? "empty" : name;
}
