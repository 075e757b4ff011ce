/*
 * Converts sample texts between UTF-8 and UTF-16 in both directions, then checks the special cases
 * of a lone surrogate and of malformed bytes.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Utf16.h"

using namespace engine;

namespace {

struct Case {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class Utf16RoundTrip : public ::testing::TestWithParam<Case> {};

TEST_P(Utf16RoundTrip, ConvertsBothWays) {
    const Case& c = GetParam();
    EXPECT_EQ(utf16::FromUtf8(c.utf8), c.utf16);
    EXPECT_EQ(utf16::ToUtf8(c.utf16), c.utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf16RoundTrip,
    ::testing::Values(Case{"Empty", "", u""}, Case{"Ascii", "YOU ESCAPED!", u"YOU ESCAPED!"},
                      Case{"Korean", "이상현상 발견", u"이상현상 발견"},
                      Case{"BulletArrow", "\u2022 a \u2192 b", u"\u2022 a \u2192 b"},
                      Case{"TwoByte", "caf\u00e9", u"caf\u00e9"},
                      Case{"OutsideBmp", "a\U0001F600b", u"a\U0001F600b"}),
    [](const auto& tested) { return tested.param.name; });

TEST(Utf16, AHalfTypedPairSurvivesAndJoinsItsPartner) {
    const std::u16string pair = u"\U0001F600";
    ASSERT_EQ(pair.size(), 2u);
    const std::string half = utf16::ToUtf8(pair.substr(0, 1));
    // The lone surrogate is written as a three-byte sequence, which strict UTF-8 forbids, so that
    // the half comes back unchanged instead of as U+FFFD.
    EXPECT_EQ(half.size(), 3u);
    std::u16string units = utf16::FromUtf8(half);
    ASSERT_EQ(units, pair.substr(0, 1));
    units.push_back(pair[1]);
    EXPECT_EQ(utf16::ToUtf8(units), "\U0001F600");
}

TEST(Utf16, MalformedBytesBecomeReplacementCharacters) {
    // The literal is split because b is a hex digit and would otherwise join the escape.
    EXPECT_EQ(utf16::FromUtf8("a\xFF"
                              "b"),
              u"a\uFFFDb");
    // Each of the two bytes gets its own replacement.
    EXPECT_EQ(utf16::FromUtf8("\xE2\x80"), u"\uFFFD\uFFFD") << "a cut-off sequence";
}

}  // namespace
