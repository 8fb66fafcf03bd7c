/*
 * Checks that a memo object, which may remember earlier conversions, answers as the plain
 * conversion functions do. One memo serves a whole test, so a stale or half-stored result would
 * show in a later call.
 */
#include "platform/classes/object_text_memo.h"

#include <gtest/gtest.h>

#include "platform/classes/exceptions.h"
#include "tests/classes/stream_bytes.h"

namespace {

const Bytes kLeft = Hex("'TPF0' 02 'TX' 01 'T' 04 'Left' 02 05 00 00");
const Bytes kTop = Hex("'TPF0' 02 'TX' 01 'T' 03 'Top' 02 07 00 00");

// Each conversion gives what converting afresh gives, whatever came before.
TEST(ObjectTextMemo, GivesTheConversionOfTheInputAtHand) {
  TObjectTextMemo memo;
  // The sequence covers an immediate repeat, a change of input, and a return to an input seen
  // before the change.
  for (const Bytes& bytes : {kLeft, kLeft, kTop, kLeft}) {
    const std::string text = memo.BinaryToText(bytes);
    EXPECT_EQ(text, BinaryToText(bytes));
    EXPECT_EQ(memo.TextToBinary(text), bytes);
  }
}

TEST(ObjectTextMemo, AFailedConversionFailsAgain) {
  TObjectTextMemo memo;
  EXPECT_EQ(memo.TextToBinary(BinaryToText(kLeft)), kLeft);
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THROW(memo.TextToBinary("object T: TX\n  Left = \n"), EParserError);
    EXPECT_THROW(memo.BinaryToText(Hex("'TPF0' 02")), EReadError);
  }
  EXPECT_EQ(memo.TextToBinary(BinaryToText(kTop)), kTop);
}

}  // namespace
