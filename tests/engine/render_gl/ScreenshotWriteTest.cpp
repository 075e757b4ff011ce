// A screenshot that cannot be written whole fails loudly and leaves no cut-off file behind.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/app/OffscreenRenderer.h"
#include "engine/render_gl/internal/OffscreenTarget.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// Noise, so the PNG stays about as large as the pixels.
std::vector<uint8_t> Noise(int width, int height) {
    // The fixed seed gives the same bytes on each call, so a failing run can be repeated. The cast
    // keeps the low 8 bits of each draw.
    std::mt19937 random(7);
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (auto& byte : rgba) byte = static_cast<uint8_t>(random());
    return rgba;
}

class ScreenshotWriteTest : public EngineFixture {
protected:
    size_t ErrorLines() const { return log->Messages(LogLevel::Error).size(); }
};

TEST_F(ScreenshotWriteTest, AFullDeviceFailsWithOneLineAndIsLeftAlone) {
    EXPECT_FALSE(WritePng("/dev/full", 64, 64, Noise(64, 64)));
    ASSERT_EQ(ErrorLines(), 1u);
    EXPECT_EQ(log->Messages(LogLevel::Error)[0],
              "Render: cannot write the screenshot '/dev/full': No space left on device");
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(ScreenshotWriteTest, AShortWriteRemovesThePartialFile) {
    const std::string path = ::testing::TempDir() + "short-screenshot.png";
    fs::remove(path);
    // A file-size limit makes the write come up short, as a full disk would.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // The default action of SIGXFSZ ends the process. With it ignored, the write past the limit
    // returns an error that WritePng can handle.
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // 128 x 128 x 4 is 65536 bytes of noise, far above this limit. Lowering just the soft limit
    // lets the test raise it again without privileges.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = WritePng(path, 128, 128, Noise(128, 128));
    // Both are put back before the checks, and the limit goes first so that the signal stays
    // ignored while the small limit holds. The second WritePng below needs the old limit.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_FALSE(fs::exists(path)) << "no cut-off PNG is left";
    EXPECT_EQ(ErrorLines(), 1u);
    EXPECT_TRUE(WritePng(path, 128, 128, Noise(128, 128))) << "without the limit it is written";
    EXPECT_GT(fs::file_size(path), 4096u);
    fs::remove(path);
}

TEST_F(ScreenshotWriteTest, TheScreenshotCommandReportsTheFailure) {
    // An empty scene is enough, since the failure comes from writing the file.
    LoadFixture([] {});
    EXPECT_FALSE(RenderScreenshot(driver, 2, "/dev/full"));
    EXPECT_EQ(ErrorLines(), 1u);
}

}  // namespace
