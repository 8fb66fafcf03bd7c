// ExtendedView in the component stream: absent at its default, so streams
// stored before it existed read and write as they did; present when on, and
// read back.
#include <algorithm>

#include "components/qvPrev.h"
#include "tests/engine/persistence_fixture.h"

namespace {

using ExtendedViewStreamTest = EngineTest;

bool Contains(const Bytes& stream, const std::string& text) {
  return std::search(stream.begin(), stream.end(), text.begin(), text.end()) != stream.end();
}

TEST_F(ExtendedViewStreamTest, AtItsDefaultNothingIsStored) {
  TqvPrev* plain = NewPrev();
  plain->SetName("qvPrev1");
  const Bytes stream = WriteStream(plain);
  plain->Free();
  EXPECT_FALSE(Contains(stream, "ExtendedView"));
  TqvPrev* switchedBack = NewPrev();
  switchedBack->SetName("qvPrev1");
  switchedBack->SetExtendedView(true);
  switchedBack->SetExtendedView(false);
  EXPECT_EQ(WriteStream(switchedBack), stream);
  switchedBack->Free();
  // A stream without the property reads into the default and writes the
  // same bytes again.
  TqvPrev* copy = NewPrev();
  ReadStream(stream, copy);
  EXPECT_FALSE(copy->ExtendedView());
  EXPECT_EQ(WriteStream(copy), stream);
}

TEST_F(ExtendedViewStreamTest, OnItIsStoredAsTrueAndReadBack) {
  TqvPrev* prev = NewPrev();
  prev->SetName("qvPrev1");
  prev->SetExtendedView(true);
  const Bytes stream = WriteStream(prev);
  // The name, then the value tag of True.
  const Bytes value = AfterProperty(stream, "ExtendedView");
  ASSERT_FALSE(value.empty());
  EXPECT_EQ(value.front(), 0x09);
  prev->Free();
  TqvPrev* copy = NewPrev();
  ReadStream(stream, copy);
  EXPECT_TRUE(copy->ExtendedView());
  EXPECT_EQ(WriteStream(copy), stream);
}

}  // namespace
