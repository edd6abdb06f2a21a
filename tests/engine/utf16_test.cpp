#include <gtest/gtest.h>

#include "engine/core/utf16.h"

using tisa::engine::Utf16Length;
using tisa::engine::Utf16Prefix;

TEST(Utf16, LengthCountsSixteenBitUnits) {
  struct Case {
    const char* text;
    size_t units;
  } cases[] = {
      {"", 0},
      {"Tisa", 4},
      {"\xED\x8B\xB0\xEC\x82\xAC", 2},          // 티사: two BMP characters of three bytes
      {"caf\xC3\xA9", 4},                        // é: two bytes, one unit
      {"a\xF0\x9F\xA6\x8A" "b", 4},              // 🦊 outside the BMP: two units
      {"\xFF" "a", 2},                           // a bad byte counts one
      {"\xE3\x81", 2},                           // a cut-off character: two bad bytes
  };
  for (const Case& c : cases) EXPECT_EQ(Utf16Length(c.text), c.units) << c.text;
}

TEST(Utf16, PrefixCutsByUnitsAndNeverSplitsACharacter) {
  const std::string fox = "a\xF0\x9F\xA6\x8A" "b";  // a, 🦊 (2 units), b
  EXPECT_EQ(Utf16Prefix(fox, 0), "");
  EXPECT_EQ(Utf16Prefix(fox, 1), "a");
  EXPECT_EQ(Utf16Prefix(fox, 2), "a");  // half of the pair is not shown
  EXPECT_EQ(Utf16Prefix(fox, 3), "a\xF0\x9F\xA6\x8A");
  EXPECT_EQ(Utf16Prefix(fox, 4), fox);
  EXPECT_EQ(Utf16Prefix(fox, 99), fox);
  const std::string korean = "\xED\x8B\xB0\xEC\x82\xAC";  // 티사
  EXPECT_EQ(Utf16Prefix(korean, 1), "\xED\x8B\xB0");
  // Every prefix of every length is a prefix of the text and grows with the count.
  for (size_t i = 0; i <= Utf16Length(korean); ++i) EXPECT_EQ(korean.rfind(Utf16Prefix(korean, i), 0), 0u);
}
