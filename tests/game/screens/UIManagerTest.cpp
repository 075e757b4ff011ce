/*
 * Times the change from the menu scene to "GameScene" after StartGame, frame by frame. Load
 * registers a target scene that holds a Corridor object, places the loader in a "Menu" scene with
 * an optional cover, and sets the memory counters back to zero. The timing tests then step to the
 * frame just before an expected event and to the event itself, so one that comes a frame early or
 * late fails.
 */
#include <gtest/gtest.h>

#include "Resource/Scripts/UI/UIManager.h"
#include "ScreenFixture.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"

using namespace engine;
using game::UIManager;

namespace {

// The memory hooks are process-wide and cannot be removed, so they count into globals.
int unloads = 0;
int collects = 0;
void CountMemoryRelease() {
    // Load runs for every test, but a second pair of hooks would count each release twice, so they
    // are added once per process.
    static bool added = false;
    if (added) return;
    added = true;
    Resources::AddUnloadHook([] { ++unloads; });
    GC::AddCollectHook([] { ++collects; });
}

class UIManagerTest : public ScreenFixture {
protected:
    void Load(bool withOverlay = true) {
        CountMemoryRelease();
        unloads = collects = 0;
        SceneManager::RegisterScene("GameScene", [] { GameObject::Create("Corridor"); });
        LoadFixture(
            [=, this] {
                loader = GameObject::Create("Loader")->AddComponent<UIManager>();
                if (withOverlay) {
                    overlay = GameObject::Create("BlackOverlay")->AddComponent<Image>();
                    overlay->color = Color::black();
                    // Starts inactive, so the timing test can see StartGame switch it on.
                    overlay->gameObject()->SetActive(false);
                    loader->blackOverlay = overlay;
                }
            },
            "Menu");
        Step();
    }
    bool InCorridor() const { return SceneManager::GetActiveScene().name == "GameScene"; }

    UIManager* loader = nullptr;
    Image* overlay = nullptr;
};

// Frames after the press: 1 (one frame), +60 (1 s real) releases memory, +30 (0.5 s game)
// begins the held load, +1 it reports 0.9, +60 (1 s game) allows it; the switch ends that frame.
constexpr int kReleaseFrame = 61;
constexpr int kLoadFrame = 91;
constexpr int kSwitchFrame = 152;

class UIManagerTimingTest : public UIManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UIManagerTimingTest, CoversWaitsReleasesMemoryAndSwitchesAfterTheHeldLoad) {
    Load(GetParam());
    loader->StartGame();
    if (overlay) {
        EXPECT_TRUE(overlay->gameObject()->activeSelf()) << "the cover goes on inside the call";
    }
    Step(kReleaseFrame - 1);
    EXPECT_EQ(unloads, 0);
    Step();
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(collects, 1);
    // Stops at frame 61 + 90 = 151, one short of the switch.
    Step(kSwitchFrame - kReleaseFrame - 1);
    EXPECT_FALSE(InCorridor());
    EXPECT_NE(GameObject::Find("Loader"), nullptr);
    Step();
    EXPECT_TRUE(InCorridor());
    EXPECT_NE(GameObject::Find("Corridor"), nullptr);
    // The switch destroys the menu scene's objects, the loader among them.
    EXPECT_EQ(GameObject::Find("Loader"), nullptr);
    EXPECT_EQ(unloads, 1);
}

INSTANTIATE_TEST_SUITE_P(Overlay, UIManagerTimingTest, ::testing::Values(true, false),
                         [](const auto& tested) {
                             return tested.param ? "WithOverlay" : "WithoutOverlay";
                         });

TEST_F(UIManagerTest, ASecondPressWhileLoadingIsIgnored) {
    Load();
    loader->StartGame();
    Step(kReleaseFrame);
    // A sequence restarted here would release memory again at 61 + 61 = 122, and one restarted at
    // frame 91 would do so at 152, so a final count of 1 rules out both.
    loader->StartGame();
    Step(kLoadFrame - kReleaseFrame);
    loader->StartGame();
    EXPECT_EQ(unloads, 1);
    Step(kSwitchFrame - kLoadFrame - 1);
    EXPECT_FALSE(InCorridor());
    Step();
    EXPECT_TRUE(InCorridor());
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(collects, 1);
}

TEST_F(UIManagerTest, StandsStillAtTheGameTimePausesWhileTimeScaleIsZero) {
    Load();
    Time::timeScale = 0;
    loader->StartGame();
    Step(kReleaseFrame);
    EXPECT_EQ(unloads, 1) << "the real-time wait goes on";
    Step(600);
    EXPECT_FALSE(InCorridor());
    Time::timeScale = 1;
    // 0.5 s of game time, one frame for the load to report 0.9, then 1 s of game time.
    EXPECT_EQ(FramesUntil([this] { return InCorridor(); }), 30 + 1 + 60);
}

TEST_F(UIManagerTest, TheOneSecondAfterLoadingCountsGameTime) {
    Load();
    loader->StartGame();
    // By frame 92 the load has reported 0.9, so time stops right as the last wait begins.
    Step(kLoadFrame + 1);
    Time::timeScale = 0;
    Step(600);
    EXPECT_FALSE(InCorridor());
    Time::timeScale = 1;
    EXPECT_GT(FramesUntil([this] { return InCorridor(); }), 0);
}

}  // namespace
