#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/input/InputFrame.h"
#include "engine/input/InputScriptParser.h"

using namespace engine;

namespace {

TEST(InputScriptParserTest, ReadsEventsCommentsAndBlankLines) {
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
    EXPECT_EQ(InputFrame::AxisNames[e[0].axis], "Vertical");
    EXPECT_EQ(e[0].value, 1);
    EXPECT_EQ(InputFrame::AxisNames[e[1].axis], "Mouse X");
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
    std::string text = std::string("# first line is fine\n1 hold Vertical 1\n") + c.text + "\n";
    auto result = ParseInputScript(text, "walk.txt");
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.error, std::string("walk.txt:3: ") + c.error);
    EXPECT_TRUE(result.script.events().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedScriptTest,
    ::testing::Values(
        MalformedCase{"BadTime", "soon press E", "expected a time in seconds, found 'soon'"},
        MalformedCase{"NegativeTime", "-1 press E", "the time -1 is negative"},
        MalformedCase{"InfiniteTime", "inf press E", "expected a time in seconds, found 'inf'"},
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
                      "click at 1280 20 is off the 1280x720 screen"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(InputScriptParserTest, TheErrorNamesTheLineOfTheFaultNotTheLastOne) {
    auto result = ParseInputScript("0 press E\n\n# gap\n-2 press E\n1 press E\n", "a.txt");
    EXPECT_EQ(result.error, "a.txt:4: the time -2 is negative");
}

TEST(InputScriptParserTest, LoadsAFileAndRefusesAMissingOne) {
    std::string path = ::testing::TempDir() + "input_script_test.txt";
    {
        std::ofstream out(path);
        out << "0 press Escape\n1 hold Horizontal -1\n";
    }
    auto loaded = LoadInputScript(path);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    EXPECT_EQ(loaded.script.events().size(), 2u);
    std::remove(path.c_str());

    auto missing = LoadInputScript(path);
    EXPECT_EQ(missing.error, path + ": cannot read the input script");
}

}  // namespace
