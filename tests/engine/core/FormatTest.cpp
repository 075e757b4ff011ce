/*
 * Checks text formatting and command line parsing through tables of inputs and expected results.
 * Both turn bad input into a result the caller can inspect: a malformed pattern comes back as it
 * was with a warning, and a bad argument gives an error text.
 */
#include <gtest/gtest.h>

#include "engine/app/CommandLine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

TEST(FormatTest, PlaceholdersAndFixedPointRoundHalfAwayFromZero) {
    struct Case {
        std::string got, want;
    };
    // Halves go away from zero, so -2.5 becomes -3 and not the even -2. The double nearest 1.005
    // lies slightly below it, yet 1.01 is expected: rounding follows the decimal digits as
    // written, not the exact binary value.
    const Case cases[] = {
        {Format("[이상현상 풀 리셋] {0}개 셔플 완료", 7), "[이상현상 풀 리셋] 7개 셔플 완료"},
        {Format("{1}/{0}", 3, "a"), "a/3"},
        {Format("{0:F0}%", 42.5f), "43%"},
        {Format("{0:F0}", -2.5), "-3"},
        {Format("{0:F1}", 0.25), "0.3"},
        {Format("{0:F2}", 1.005), "1.01"},
        {Format("{0}", 0.4f), "0.4"},
        {Format("{{{0}}}", 1), "{1}"},
        {Format("{0}", true), "True"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(FormatTest, RealsWithoutSpecifierAreTheShortestTextThatReadsBack) {
    struct Case {
        std::string got, want;
    };
    // Float and double are shortened separately: 0.1f gives "0.1" although widening it to double
    // would show more digits. The sum 0.1 + 0.2 is a different double from 0.3, so it needs all 17
    // digits.
    const Case cases[] = {
        {Format("{0}", 50.0f), "50"},
        {Format("{0}", 50.0), "50"},
        {Format("{0}", 12.5f), "12.5"},
        {Format("{0}", 0.1f), "0.1"},
        {Format("{0}", 0.1), "0.1"},
        {Format("{0}", 0.1 + 0.2), "0.30000000000000004"},
        {Format("{0}", -3.75f), "-3.75"},
        {Format("{0}", -40.0), "-40"},
        {Format("{0}", 16777216.0f), "16777216"},
        {Format("{0}", 123456789.0), "123456789"},
        {Format("{0}", 1e20f), "1e+20"},
        {Format("{0}", 0.001f), "0.001"},
        {Format("{0}", 1e-7), "1e-07"},
        {Format("{0}", 0.0f), "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(FormatTest, MalformedPatternComesBackUnchangedWithOneWarning) {
    auto log = std::make_shared<MemoryLogSink>();
    Log::AddSink(log);
    // The last pattern starts with a valid placeholder, but that part must not be filled in
    // either: the result is the whole pattern or nothing replaced.
    const std::string patterns[] = {"floor {0",   "floor {1}",    "floor {x}", "floor {}",
                                    "floor {-1}", "floor {0:Fx}", "{0} and {"};
    for (const std::string& pattern : patterns) {
        log->Clear();
        EXPECT_EQ(Format(pattern, 3), pattern);
        EXPECT_EQ(log->Messages(LogLevel::Warning).size(), 1u) << pattern;
        EXPECT_TRUE(log->Messages(LogLevel::Info).empty()) << pattern;
    }
    Log::RemoveSink(log);
}

TEST(CommandLineTest, AcceptsKnownFlagsAndNamesWhatIsWrong) {
    auto ok = ParseCommandLine({"--headless", "--frames", "30", "--seed", "7", "--scene",
                                "GameScene", "--log-level", "warning", "--ads", "no-fill",
                                "--consent", "required", "--reset-consent"});
    // Stops the test on a parse error, since the optionals dereferenced below might then be empty.
    ASSERT_TRUE(ok.ok()) << ok.error;
    EXPECT_TRUE(ok.options.headless);
    EXPECT_EQ(*ok.options.frames, 30);
    EXPECT_EQ(*ok.options.seed, 7u);
    EXPECT_EQ(ok.options.scene, "GameScene");
    EXPECT_EQ(ok.options.logLevel, LogLevel::Warning);
    EXPECT_EQ(ok.options.ads, AdOutcome::NoFill);
    EXPECT_EQ(ok.options.consent, ConsentOutcome::Required);
    EXPECT_TRUE(ok.options.resetConsent);
    EXPECT_FALSE(ParseCommandLine({}).options.resetConsent);

    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    // Each error must quote the offending word. The seed 99999999999 is made of digits only but
    // exceeds 4294967295, the largest 32-bit unsigned value.
    const Case bad[] = {
        {{"--no-such-flag"}, "--no-such-flag"},
        {{"--frames", "ten"}, "ten"},
        {{"--frames", "-1"}, "-1"},
        {{"--seed", "99999999999"}, "99999999999"},
        {{"--frames"}, "--frames"},
        {{"--log-level", "loud"}, "loud"},
        {{"--ads", "always"}, "always"},
        {{"--consent", "maybe"}, "maybe"},
        {{"--script", ""}, "--script needs a file name"},
    };
    for (const auto& c : bad) {
        auto r = ParseCommandLine(c.args);
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

// Help must win over errors on both sides of it: the bad "ten" stands before the flag, the
// "--scene" without a value after it.
TEST(CommandLineTest, HelpWinsWhereverItStands) {
    const std::vector<std::vector<std::string>> lines = {
        {"--help"},
        {"--frames", "ten", "--help"},
        {"--no-such-flag", "-h"},
        {"--headless", "--seed", "x", "--help", "--scene"},
    };
    for (const auto& args : lines) {
        auto r = ParseCommandLine(args);
        EXPECT_TRUE(r.ok()) << r.error;
        // The argument count identifies the failing line, as the four lines have 1, 3, 2 and 5
        // arguments.
        EXPECT_TRUE(r.options.help) << args.size();
    }
}

}  // namespace
