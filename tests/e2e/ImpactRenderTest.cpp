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

    // The mean luma of the next frame, sampling every 4th pixel of every 4th row.
    float NextFrameLuma() {
        gRenderer->RenderNextFrame();
        Step();
        std::vector<uint8_t> px = gRenderer->ReadPixels();
        double sum = 0;
        int n = 0;
        for (int y = 0; y < gRenderer->height(); y += 4)
            for (int x = 0; x < gRenderer->width(); x += 4) {
                sum += Luma(&px[(static_cast<size_t>(y) * gRenderer->width() + x) * 4]);
                ++n;
            }
        return static_cast<float>(sum / n);
    }
};

TEST_F(ImpactRenderTest, CorridorDarkensLightByLightAndIsBackToNormalAfterTheTransition) {
    LoadGameScene();
    const float normal = NextFrameLuma();  // from the spawn point, every light on
    auto* lightsOut = StartImpactFloorWith<game::ImpactAnomaly_LightsOut>("Anomaly_LightsOut");
    EXPECT_TRUE(lightsOut->isActive) << "it starts with the round";
    EXPECT_TRUE(lightsOut->electricSound->isPlaying()) << "the crackle of a dying light";

    // One frame per light's turn (its fade, one frame and its pause), then one after the last.
    const int turnFrames =
        static_cast<int>((lightsOut->turnOffDuration + lightsOut->intervalBetweenLights) * 60 + 1);
    std::vector<float> lumas;
    for (size_t i = 0; i <= lightsOut->corridorLights.size(); ++i) {
        lumas.push_back(NextFrameLuma());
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

    // The next round draws nothing, so the view after it shows the corridor itself.
    gm->impactPool.clear();
    gm->subtlePool.clear();
    JudgeAtReturnDoor();
    EXPECT_TRUE(log->Contains("✅ 정답! → 3층"));
    RunToNextRound();
    Play([] { return false; }, 30);
    EXPECT_NEAR(NextFrameLuma(), normal, normal * 0.05f) << "every light back after the transition";
}

}  // namespace
