// The lights-out anomaly of the real "GameScene", looked at through offscreen frames: the view
// from the spawn point gets darker light by light, and is as bright as before once the round
// is over.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "OffscreenEnvironment.h"
#include "Resource/Scripts/Impact/Anomaly/ImpactAnomaly_LightsOut.h"
#include "e2e/ImpactFloor.h"
#include "engine/audio/AudioSource.h"

using namespace engine;

namespace {

[[maybe_unused]] auto* const gEnvironment = OffscreenEnvironment::Add(640, 360);

class ImpactRenderTest : public ImpactFloorFixture {
protected:
    void SetUp() override {
        ASSERT_NE(gRenderer, nullptr);
        ASSERT_TRUE(gRenderer->ok()) << gRenderer->error();
        gRenderer->renderEveryFrame = false;  // only the frames a test looks at
        gRenderer->Attach(driver.engine());
    }
    void TearDown() override { gRenderer->Detach(); }

    struct FrameLook {
        float meanLuma = 0;     // every 4th pixel of every 4th row
        int glowingPixels = 0;  // near-white pixels under the screen's top strip (the HUD's)
    };
    FrameLook NextFrame() {
        gRenderer->RenderNextFrame();
        Step();
        std::vector<uint8_t> px = gRenderer->ReadPixels();
        const int w = gRenderer->width(), h = gRenderer->height();
        auto luma = [&](int x, int y) { return Luma(&px[(static_cast<size_t>(y) * w + x) * 4]); };
        FrameLook look;
        double sum = 0;
        int n = 0;
        for (int y = 0; y < h; y += 4)
            for (int x = 0; x < w; x += 4) {
                sum += luma(x, y);
                ++n;
            }
        look.meanLuma = static_cast<float>(sum / n);
        for (int y = h * 15 / 100; y < h; ++y)
            for (int x = 0; x < w; ++x) look.glowingPixels += luma(x, y) > 0.6;
        return look;
    }
};

TEST_F(ImpactRenderTest, CorridorDarkensLightByLightAndIsBackToNormalAfterTheTransition) {
    LoadGameScene();
    const FrameLook lit = NextFrame();  // from the spawn point, every light on
    const float normal = lit.meanLuma;
    EXPECT_GT(lit.glowingPixels, 0) << "the lamp panels shine";
    auto* lightsOut = StartImpactFloorWith<game::ImpactAnomaly_LightsOut>("Anomaly_LightsOut");
    EXPECT_TRUE(lightsOut->isActive) << "it starts with the round";
    EXPECT_TRUE(lightsOut->electricSound->isPlaying()) << "the crackle of a dying light";

    // One frame per light's turn (its fade, one frame and its pause), then one after the last.
    const int turnFrames =
        static_cast<int>((lightsOut->turnOffDuration + lightsOut->intervalBetweenLights) * 60 + 1);
    std::vector<float> lumas;
    FrameLook look;
    for (size_t i = 0; i <= lightsOut->corridorLights.size(); ++i) {
        look = NextFrame();
        lumas.push_back(look.meanLuma);
        Play([] { return false; }, turnFrames - 1);
    }
    // Light by light: several visible steps, none of which takes all the darkness at once.
    int darker = 0;
    float biggestStep = 0;
    for (size_t i = 1; i < lumas.size(); ++i) {
        EXPECT_LE(lumas[i], lumas[i - 1] + 1e-4f) << "frame " << i;
        darker += lumas[i] < lumas[i - 1] - normal * 0.001f;
        biggestStep = std::max(biggestStep, lumas[i - 1] - lumas[i]);
    }
    EXPECT_GE(darker, 3) << "the lights in view go out one after another";
    EXPECT_LT(biggestStep, (lumas.front() - lumas.back()) * 0.8f);
    EXPECT_LT(lumas.back(), normal * 0.5f) << "the corridor stands dark";
    EXPECT_EQ(look.glowingPixels, 0) << "no lamp panel glows without its light";

    // The next round draws nothing, so the view after it shows the corridor itself.
    gm->impactPool.clear();
    gm->subtlePool.clear();
    JudgeAtReturnDoor();
    EXPECT_TRUE(log->Contains("✅ 정답! → 3층"));
    RunToNextRound();
    Play([] { return false; }, 30);
    const FrameLook after = NextFrame();
    EXPECT_NEAR(after.meanLuma, normal, normal * 0.05f) << "every light back after the transition";
    EXPECT_NEAR(after.glowingPixels, lit.glowingPixels, lit.glowingPixels * 0.05f)
        << "and every panel with it";
}

}  // namespace
