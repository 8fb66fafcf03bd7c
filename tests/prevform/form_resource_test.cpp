// The window's form resource: it is a well-formed component stream in text
// form, every object in it is a published field of TqvPrevForm and every
// event names one of its published methods.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "components/QVPREVFRM.h"
#include "platform/classes/class_registry.h"
#include "platform/classes/memory_stream.h"
#include "platform/classes/object_text.h"
#include "tests/support/test_paths.h"

namespace {

std::string ResourceText() {
  std::ifstream file(SourcePath("components/QVPREVFRM.dfm"), std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(FormResourceTest, ConvertsToABinaryStream) {
  TStringStream text(ResourceText());
  TMemoryStream binary;
  ObjectTextToBinary(text, binary);
  EXPECT_GT(binary.Size(), 1000);
}

TEST(FormResourceTest, ObjectsAndEventsAreTheWindowsPublishedOnes) {
  const TClassInfo& window = FindClass("TqvPrevForm");
  const std::string text = ResourceText();
  const std::regex object(R"(^\s*object (\w+): (\w+)\s*$)");
  const std::regex event(R"(^\s*On\w+ = (\w+)\s*$)");
  int objects = 0;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (std::regex_match(line, match, object) && match[2] != "TqvPrevForm") {
      ++objects;
      EXPECT_NE(window.FindField(match[1]), nullptr) << match[1];
    } else if (std::regex_match(line, match, event)) {
      EXPECT_NE(window.FindMethod(match[1]), nullptr) << match[1];
    }
  }
  EXPECT_EQ(objects, 27);
}

}  // namespace
