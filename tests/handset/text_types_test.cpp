// Strings with double-byte characters, decimal text, fonts and the shared pointer.
#include <gtest/gtest.h>

#include <string>

#include "handset/font.h"
#include "handset/integer.h"
#include "handset/smart_ptr.h"
#include "handset/string.h"
#include "handset/system.h"

using vantor::Font;
using vantor::String;

namespace {

struct LengthCase {
  const char* text;
  int length;
};

TEST(HandsetString, LengthCountsADoubleByteCharacterOnce) {
  // Some literals are split before the B because a hex escape takes all the hex digits after it:
  // \xA0B would be read as one escape.
  const LengthCase cases[] = {
      {"", 0},
      {"AB", 2},
      {"\x82\xA0", 1},  // one double-byte character
      {"A\x82\xA0"
       "B",
       3},
      {"\x81\x40\x9F\xFC\xE0\x40\xFC\xFC", 4},  // the edges of the lead-byte ranges
      {"\x80\xA0\xFD", 3},                      // bytes just outside the ranges stand alone
      {"\xB1\xB2", 2},                          // one-byte characters above 0x7F
      {"A\x82", 2},  // a lead byte at the very end is a character of its own
  };
  for (const LengthCase& c : cases) {
    const String s(c.text);
    // The std::string stops at the terminating zero, so its size is the byte count: A, a
    // double-byte character and B make 4 bytes but a length of 3.
    EXPECT_EQ(s.length(), c.length) << "text of " << std::string(c.text).size() << " bytes";
    EXPECT_EQ(s.byteLength(), int(std::string(c.text).size()));
  }
}

struct CharCase {
  const char* text;
  int index;
  int expected;
};

TEST(HandsetString, CharAtSignExtendsOneByteAndJoinsTwoByteCharacters) {
  // A single byte is sign-extended, so 0xB1 gives 177 - 256 = -79. A pair gives lead * 256 +
  // trail, so 0x82 0xA0 gives 33440. The index counts characters, which puts B at 2 in the third
  // row although it is byte 3. An index outside the text gives 0.
  const CharCase cases[] = {
      {"AB", 1, 'B'},
      {"\xB1", 0, -79},
      {"\x82\xA0", 0, 0x82 * 256 + 0xA0},
      {"A\x82\xA0"
       "B",
       2, 'B'},
      {"\x81\xFF", 0, 0x81 * 256 + 0xFF},  // the trail byte is unsigned
      {"AB", 2, 0},                        // past the end
      {"AB", -1, 0},
      {"A\x82", 1, 0x82 * 256},  // a lead byte with no trail
  };
  for (const CharCase& c : cases) {
    EXPECT_EQ(String(c.text).charAt(c.index), c.expected) << "index " << c.index;
  }
  EXPECT_EQ(String(nullptr).charAt(0), 0);
}

TEST(HandsetString, IndexOfSearchesFromTheGivenCharacter) {
  // Four characters in five bytes: A is 0, the double-byte character 1, B 2 and the last A 3.
  // Results and start positions are character indexes, so the second A is found at 3, not at byte
  // 4.
  const String s(
      "A\x82\xA0"
      "BA");
  EXPECT_EQ(s.indexOf('A', 0), 0);
  EXPECT_EQ(s.indexOf('A', 1), 3);
  EXPECT_EQ(s.indexOf(0x82 * 256 + 0xA0, 0), 1);
  EXPECT_EQ(s.indexOf('B', 3), -1);
  EXPECT_EQ(s.indexOf('Z', 0), -1);
  EXPECT_EQ(String(nullptr).indexOf('A', 0), -1);
  // The code searched for must have the form charAt returns, here the sign-extended -79 and not
  // 177.
  EXPECT_EQ(String("\xB1").indexOf(-79, 0), 0);
}

TEST(HandsetString, CopiesShareOneBufferUntilTheLastGoes) {
  String a("shared");
  {
    String b(a);
    EXPECT_EQ(a.refCount(), 2);
    EXPECT_EQ(b.c_str(), a.c_str());
    String c("other");
    c = b;
    EXPECT_EQ(a.refCount(), 3);
    // Going through a reference makes the next line a self-assignment. It must leave the count at
    // 3 and the shared buffer alive.
    String& same = c;
    c = same;
    EXPECT_EQ(a.refCount(), 3);
  }
  // Both b and c have gone with the block, so a alone holds the buffer and its text must still be
  // readable.
  EXPECT_EQ(a.refCount(), 1);
  EXPECT_STREQ(a.c_str(), "shared");
  String empty(nullptr);
  EXPECT_TRUE(empty.empty());
  EXPECT_STREQ(empty.c_str(), "");
  a = empty;
  EXPECT_TRUE(a.empty());
}

TEST(HandsetInteger, ToStringWritesDecimal) {
  // The lowest value is written as -2147483647L - 1 because 2147483648 does not fit a 32-bit long,
  // so the plain literal would take a wider type there.
  const struct {
    long n;
    const char* text;
  } cases[] = {
      {0, "0"},
      {7, "7"},
      {-45, "-45"},
      {9, "9"},
      {10, "10"},
      {999999999, "999999999"},
      {1000000000, "1000000000"},
      {2147483647, "2147483647"},
      {-2147483647L - 1, "-2147483648"},
  };
  for (const auto& c : cases) EXPECT_STREQ(vantor::Integer::toString(c.n).c_str(), c.text);
}

TEST(HandsetFont, GetFontKeepsOnlyTheCodesItKnows) {
  using namespace vantor::font_code;
  // Face, style and size are told apart within one code: 0x72120400 and 0x72100200 share the
  // monospace face but differ in the other two.
  const struct {
    std::uint32_t type;
    std::uint32_t face, style, size;
  } cases[] = {
      {0, FaceSystem, StylePlain, SizeMedium},
      {0x0FFFFFFF, FaceSystem, StylePlain, SizeMedium},
      {0x73110300, FaceProportional, StyleBold, SizeLarge},
      {0x70000100, FaceSystem, StylePlain, SizeSmall},
      {0x72120400, FaceMonospace, StyleItalic, SizeHuge},
      {0x74130500, FaceSystem, StylePlain, SizeMedium},  // unknown parts fall back
      {0x72100200, FaceMonospace, StylePlain, SizeMedium},
  };
  for (const auto& c : cases) {
    const Font f = vantor::getFont(c.type);
    EXPECT_EQ(f.face, c.face) << std::hex << c.type;
    EXPECT_EQ(f.style, c.style) << std::hex << c.type;
    EXPECT_EQ(f.size, c.size) << std::hex << c.type;
    // The cell stays 8 x 8 whatever size was asked for, from small to huge.
    EXPECT_EQ(f.cellWidth, 8);
    EXPECT_EQ(f.cellHeight, 8);
  }
}

TEST(HandsetFont, WidthsCountBytes) {
  const Font f;
  EXPECT_EQ(f.stringWidth("\xE3\x81\x82"), 24);  // three bytes of UTF-8
  EXPECT_EQ(f.stringWidth("AB"), 16);
  EXPECT_EQ(f.stringWidth(String(nullptr)), 0);
  // A character code is two cells wide when its high byte is a lead byte. 0x82 is one, giving 16;
  // 0x7F is not, so 0x7FA0 stays at 8.
  EXPECT_EQ(f.charWidth(0x82A0), 16);
  EXPECT_EQ(f.charWidth('A'), 8);
  EXPECT_EQ(f.charWidth(0x7FA0), 8);
  EXPECT_EQ(f.substringWidth("ABCDE", 1, 3), 24);
  // The arguments are a start and a length. Only D and E remain from index 3, so the four asked
  // for shrink to two, 2 * 8 = 16.
  EXPECT_EQ(f.substringWidth("ABCDE", 3, 4), 16);  // cut at the end of the text
  EXPECT_EQ(f.height(), 8);
}

TEST(HandsetSmartPtr, SharesAndFreesOnce) {
  // Static because a member function of a local class cannot use the enclosing function's
  // automatic variables. It outlives the test, hence the reset before each block.
  static int destroyed = 0;
  struct Counted {
    ~Counted() { ++destroyed; }
  };
  destroyed = 0;
  {
    vantor::SmartPtr<Counted> a(new Counted());
    EXPECT_EQ(a.count(), 1);
    vantor::SmartPtr<Counted> b(a);
    EXPECT_EQ(b.refCount(), 2);
    // Gives up only a's share. The object lives on through b and is destroyed when b leaves the
    // block.
    a.release();
    EXPECT_EQ(a.get(), nullptr);
    EXPECT_EQ(destroyed, 0);
  }
  EXPECT_EQ(destroyed, 1);

  destroyed = 0;
  {
    vantor::SmartPtr<Counted> array;
    ASSERT_TRUE(array.newArray(new Counted[3], 3, nullptr));
    EXPECT_EQ(array.count(), 3);
    ASSERT_TRUE(array.newArray(new Counted[2], 2, nullptr));  // the old array goes first
    EXPECT_EQ(destroyed, 3);
  }
  // Three elements went when the array was replaced and two at the end of the block, which also
  // shows that each element's destructor runs.
  EXPECT_EQ(destroyed, 5);
}

TEST(HandsetSmartPtr, NewSmartArrayCopiesTheValues) {
  const int values[] = {4, -1, 99};
  vantor::SmartPtr<int> table;
  ASSERT_TRUE(vantor::NEW_SMART_ARRAY(table, 3, values));
  EXPECT_EQ(table.count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(table[i], values[i]);
  vantor::SmartPtr<int> shared = table;
  EXPECT_EQ(shared[2], 99);
  // A negative count is refused with false.
  EXPECT_FALSE(vantor::NEW_SMART_ARRAY(table, -1, values));
}

TEST(HandsetSmartPtr, SafeDeleteLeavesNull) {
  struct Base {
    virtual ~Base() = default;
  };
  static bool derivedGone = false;
  struct Derived : Base {
    ~Derived() override { derivedGone = true; }
  };
  // Deleting through a Base pointer reaches ~Derived only because ~Base is virtual.
  Base* p = new Derived();
  vantor::JL_SAFE_DELETE(p);
  EXPECT_EQ(p, nullptr);
  EXPECT_TRUE(derivedGone);
  // The first call set p to null through the reference it takes, so repeating it must be harmless.
  vantor::JL_SAFE_DELETE(p);
  EXPECT_EQ(p, nullptr);
}

TEST(HandsetSystem, ReportsTheHandsetScreen) {
  EXPECT_EQ(vantor::System::getWidth(), 240);
  EXPECT_EQ(vantor::System::getHeight(), 240);
  EXPECT_EQ(vantor::System::getColorDepth(), 24);
}

}  // namespace
