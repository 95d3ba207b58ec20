/*
 * Checks the mapping between key names and key codes: a table of pairs is looked up in both
 * directions, and separate checks cover letter case and names or codes that have no partner.
 */
#include <gtest/gtest.h>

#include "platform/engine/events.h"

namespace {

struct KeyNameCase {
  const char* name;
  engine::KeyCode code;
};

class KeyNameTest : public ::testing::TestWithParam<KeyNameCase> {};

TEST_P(KeyNameTest, NamesAndCodesMatchBothWays) {
  EXPECT_EQ(engine::keyCodeFromName(GetParam().name), GetParam().code);
  EXPECT_EQ(engine::keyName(GetParam().code), GetParam().name);
}

// Letters, digits and function keys must each have consecutive codes: Z is A + 25, 9 is Digit0 + 9
// and F12 is F1 + 11.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyNameTest,
    ::testing::Values(
        KeyNameCase{"Escape", engine::key::Back}, KeyNameCase{"Return", engine::key::Enter},
        KeyNameCase{"Backspace", engine::key::Backspace}, KeyNameCase{"Tab", engine::key::Tab},
        KeyNameCase{"Space", engine::key::Space}, KeyNameCase{"Left", engine::key::Left},
        KeyNameCase{"Down", engine::key::Down}, KeyNameCase{"A", engine::key::A},
        KeyNameCase{"Z", engine::key::A + 25}, KeyNameCase{"0", engine::key::Digit0},
        KeyNameCase{"9", engine::key::Digit0 + 9}, KeyNameCase{"F1", engine::key::F1},
        KeyNameCase{"F12", engine::key::F1 + 11}));

TEST(KeyNames, IgnoreCaseAndRejectUnknownNames) {
  EXPECT_EQ(engine::keyCodeFromName("escape"), engine::key::Back);
  EXPECT_EQ(engine::keyCodeFromName("f10"), engine::key::F1 + 9);
  EXPECT_EQ(engine::keyCodeFromName("x"), engine::key::A + 23);
  // A name has to match as a whole: "AA" must not fall back to A, nor "F13" to F1.
  for (const char* unknown : {"", "F13", "AA", "Esc", "Keypad 1"}) {
    EXPECT_EQ(engine::keyCodeFromName(unknown), engine::key::None) << unknown;
  }
  EXPECT_EQ(engine::keyName(engine::key::None), "");
  EXPECT_EQ(engine::keyName(12345), "");
}

}  // namespace
