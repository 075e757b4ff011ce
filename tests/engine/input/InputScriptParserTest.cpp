/*
 * Feeds text to ParseInputScript and paths to LoadInputScript, then checks either the resulting
 * events or the exact error message. A script holds one event per line: a time in seconds, then
 * hold, press or click with its arguments. Parse errors read name:line: reason, while errors about
 * the file itself carry no line number. Malformed lines share one parameterised test that sets
 * each behind two good lines, so the reported position and the emptied script are checked for each
 * of them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/input/InputFrame.h"
#include "engine/input/InputScriptParser.h"

using namespace engine;

namespace {

TEST(InputScriptParserTest, ReadsEventsCommentsAndBlankLines) {
    // The literals join into one text of six lines, four of them events. It mixes a CRLF ending
    // behind a trailing comment, an axis name with a space in it, a leading tab and two events at
    // the same time, which is allowed because times only may not go backwards.
    auto result = ParseInputScript(
        "# a walk\n"
        "\n"
        "0    hold Vertical 1   # forward\r\n"
        "0.5  hold Mouse X -0.25\n"
        "\t1  press Alpha1\n"
        "1    click 1279 719\n",
        "walk.txt");
    ASSERT_TRUE(result.ok()) << result.error;
    const auto& e = result.script.events();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].kind, InputEvent::Kind::Hold);
    // An event stores its axis as an index into AxisNames, so the name is looked up for the
    // comparison.
    EXPECT_EQ(InputFrame::AxisNames[e[0].axis], "Vertical");
    EXPECT_EQ(e[0].value, 1);
    EXPECT_EQ(InputFrame::AxisNames[e[1].axis], "Mouse X");
    // Exact comparison works here because -0.25, like the 0.5 below, has an exact binary form.
    EXPECT_EQ(e[1].value, -0.25f);
    EXPECT_EQ(e[1].at, 0.5);
    EXPECT_EQ(e[2].kind, InputEvent::Kind::Press);
    EXPECT_EQ(e[2].key, KeyCode::Alpha1);
    EXPECT_EQ(e[3].kind, InputEvent::Kind::Click);
    EXPECT_EQ(e[3].position, (Vector2{1279, 719}));
}

struct MalformedCase {
    const char* name;
    const char* text;
    const char* error;
};

class MalformedScriptTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedScriptTest, IsRefusedWithFileLineAndReason) {
    const MalformedCase c = GetParam();
    // The tested line comes third, which gives the walk.txt:3 below. The good line before it, at
    // time 1, sets the earliest time still accepted: 0.5 is refused as going backwards, while the
    // cases at 1 get past the time check and fail on what follows it.
    std::string text = std::string("# first line is fine\n1 hold Vertical 1\n") + c.text + "\n";
    auto result = ParseInputScript(text, "walk.txt");
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.error, std::string("walk.txt:3: ") + c.error);
    EXPECT_TRUE(result.script.events().empty());
}

// Messages quote the number as it was written, even where it fits no type: 3.5e38 is beyond float
// and 1e400 beyond double, yet both are reported as out of range rather than as no number. Pixels
// run from 0 to size minus one, so x = 1280 is off a screen 1280 wide. Quoted text has control
// characters and invalid UTF-8 bytes escaped, while valid Korean stays readable. The name of a
// case becomes part of the test name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedScriptTest,
    ::testing::Values(
        MalformedCase{"BadTime", "soon press E", "expected a time in seconds, found 'soon'"},
        MalformedCase{"NegativeTime", "-1 press E", "the time -1 is negative"},
        MalformedCase{"InfiniteTime", "inf press E",
                      "the time inf is out of range (0 to 86400 seconds)"},
        MalformedCase{"EarlierTime", "0.5 press E", "the time 0.5 is earlier than the line before"},
        MalformedCase{"OnlyATime", "3", "expected hold, press or click after the time"},
        MalformedCase{"UnknownEvent", "1 jump",
                      "unknown event 'jump' (expected hold, press or click)"},
        MalformedCase{"HoldWithoutValue", "1 hold Vertical", "hold needs an axis and a value"},
        MalformedCase{"UnknownAxis", "1 hold Forward 1",
                      "unknown axis 'Forward' (axes: Horizontal, Vertical, Mouse X, Mouse Y)"},
        MalformedCase{"BadValue", "1 hold Mouse Y up", "expected a number for Mouse Y, found 'up'"},
        MalformedCase{"UnknownKey", "1 press Enter", "unknown key 'Enter'"},
        MalformedCase{"NoneIsNoKey", "1 press None", "unknown key 'None'"},
        MalformedCase{"TwoKeys", "1 press E F", "press needs exactly one key"},
        MalformedCase{"ClickWithoutY", "1 click 10", "click needs x and y in pixels"},
        MalformedCase{"ClickNotANumber", "1 click ten 20",
                      "expected pixel numbers for click, found 'ten 20'"},
        MalformedCase{"ClickOffScreen", "1 click 1280 20",
                      "click at 1280 20 is off the 1280x720 screen"},
        MalformedCase{"HugeAxisValue", "1 hold Vertical 1e21",
                      "the value 1e21 for Vertical is out of range (-100 to 100)"},
        MalformedCase{"AxisValuePastFloat", "1 hold Mouse X 3.5e38",
                      "the value 3.5e38 for Mouse X is out of range (-100 to 100)"},
        MalformedCase{"NegativeAxisValue", "1 hold Mouse Y -101",
                      "the value -101 for Mouse Y is out of range (-100 to 100)"},
        MalformedCase{"AxisValueNotANumber", "1 hold Horizontal nan",
                      "the value nan for Horizontal is out of range (-100 to 100)"},
        MalformedCase{"TimeTooLate", "86401 press E",
                      "the time 86401 is out of range (0 to 86400 seconds)"},
        MalformedCase{"TimePastDouble", "1e400 press E",
                      "the time 1e400 is out of range (0 to 86400 seconds)"},
        MalformedCase{"ControlCharacterEscaped", "1 press \x1b[31mE", "unknown key '\\x1B[31mE'"},
        MalformedCase{"InvalidUtf8Escaped", "1 jump\xff\xc3",
                      "unknown event 'jump\\xFF\\xC3' (expected hold, press or click)"},
        MalformedCase{"KoreanKeptAsItIs", "1 press 키", "unknown key '키'"},
        MalformedCase{"StrayByteOrderMarkShown",
                      "\xEF\xBB\xBF"
                      "1 press E",
                      "expected a time in seconds, found '\\uFEFF1'"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(InputScriptParserTest, AByteOrderMarkAtTheStartIsSkipped) {
    auto result = ParseInputScript("\xEF\xBB\xBF# saved with a signature\n0 press E\n", "bom.txt");
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.script.events().size(), 1u);
}

TEST(InputScriptParserTest, NulBytesAreEscapedAndLongTokensShortened) {
    using namespace std::string_literals;
    // The s suffix builds a std::string with its full length; a plain literal would end at the
    // embedded NUL and the X would never reach the parser.
    auto nul = ParseInputScript("0 press E\0X\n"s, "a.txt");
    EXPECT_EQ(nul.error, "a.txt:1: unknown key 'E\\x00X'");
    auto longToken = ParseInputScript("0 press " + std::string(5000, 'A') + "\n", "a.txt");
    EXPECT_EQ(longToken.error, "a.txt:1: unknown key '" + std::string(32, 'A') + "...'");
    // Shortening counts characters, so it never cuts one in half.
    std::string korean;
    // Each of these characters takes three bytes in UTF-8, so a cut after 32 bytes would fall
    // inside the eleventh one.
    for (int i = 0; i < 40; ++i) korean += "가";
    auto longKorean = ParseInputScript("0 press " + korean + "\n", "a.txt");
    std::string first32;
    for (int i = 0; i < 32; ++i) first32 += "가";
    EXPECT_EQ(longKorean.error, "a.txt:1: unknown key '" + first32 + "...'");
}

TEST(InputScriptParserTest, TheErrorNamesTheLineOfTheFaultNotTheLastOne) {
    auto result = ParseInputScript("0 press E\n\n# gap\n-2 press E\n1 press E\n", "a.txt");
    EXPECT_EQ(result.error, "a.txt:4: the time -2 is negative");
}

TEST(InputScriptParserTest, LoadsAFileAndRefusesAMissingOne) {
    std::string path = ::testing::TempDir() + "input_script_test.txt";
    {
        // The inner scope closes the stream, so the content is on disk before the file is loaded.
        std::ofstream out(path);
        out << "0 press Escape\n1 hold Horizontal -1\n";
    }
    auto loaded = LoadInputScript(path);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    EXPECT_EQ(loaded.script.events().size(), 2u);
    std::remove(path.c_str());

    // The file was just removed, so the same path now serves as the missing one.
    auto missing = LoadInputScript(path);
    EXPECT_EQ(missing.error, path + ": cannot read the input script");
}

TEST(InputScriptParserTest, RefusesWhatIsNoScriptFile) {
    const std::string dir = ::testing::TempDir();
    EXPECT_EQ(LoadInputScript(dir).error, dir + ": is a directory, not an input script");
    EXPECT_EQ(LoadInputScript("").error, "the input script has an empty file name");
    // A device without end is read only up to the limit.
    EXPECT_EQ(LoadInputScript("/dev/zero").error,
              "/dev/zero: the input script is larger than 1024 KiB");

    const std::string big = dir + "input_script_big.txt";
    {
        std::ofstream out(big);
        // The first line adds 10 bytes to a run already as long as the limit, so the file is 10
        // bytes too large.
        out << "0 press E\n" << std::string(InputScriptLimits::maxFileBytes, '#');
    }
    EXPECT_EQ(LoadInputScript(big).error, big + ": the input script is larger than 1024 KiB");
    {
        std::ofstream out(big, std::ios::trunc);
        // The event line and the # take 11 bytes, and the spaces fill up to exactly the limit.
        // They belong to the comment, so the text also parses.
        out << "0 press E\n#" << std::string(InputScriptLimits::maxFileBytes - 11, ' ');
    }
    EXPECT_TRUE(LoadInputScript(big).ok()) << "a file of exactly the limit is read";
    std::remove(big.c_str());
}

}  // namespace
