/*
 * Presses the buttons of the pause menu and checks game time, the banner and the panel's fade.
 * Pausing stops game time, so the fade has to run on real time and is measured that way. Resume
 * and main menu undo the pause within the press, unless an interstitial is ready, in which case
 * the undoing waits for its close. The first fixture has no ad service by default and can count
 * frames. The second adds one, whose reports arrive from worker threads, and steps until a state
 * is reached.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "Resource/Scripts/Admob/SimpleAdMobManager.h"
#include "Resource/Scripts/UI/PauseMenu.h"
#include "ScreenFixture.h"
#include "StandIns.h"
#include "engine/ads/AdService.h"
#include "engine/consent/ConsentInformation.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

using namespace engine;
using game::PauseMenu;
using game::SimpleAdMobManager;

namespace {

class PauseMenuTest : public ScreenFixture {
protected:
    // The pause button lies outside the panel; resume and main menu inside it.
    void Load(float fadeDuration = 0.2f, bool withBanner = true, bool withPanel = true,
              bool withAdService = false) {
        // Registered before anything is pressed, because the main menu button loads this scene by
        // name.
        SceneManager::RegisterScene("MainMenu", [] { GameObject::Create("Menu"); });
        LoadFixture([=, this] {
            GameObject* canvas = GameObject::Create("Canvas");
            pauseButton = MakeButton("Pause", canvas->transform());
            // Without the panel the resume and main menu buttons do not exist either, so the menu
            // receives null for all three.
            if (withPanel) {
                panel = MakePanel("PausePanel", canvas->transform());
                resumeButton = MakeButton("Resume", panel->transform());
                mainMenuButton = MakeButton("MainMenu", panel->transform());
                // The panel starts inactive, so a pause has to activate it before it can be seen.
                panel->gameObject()->SetActive(false);
            }
            if (withBanner) {
                banner = GameObject::Create("Banner");
                banner->SetActive(false);
            }
            if (withAdService) GameObject::Create("AdService")->AddComponent<SimpleAdMobManager>();
            menu = canvas->AddComponent<PauseMenu>();
            menu->pausePanel = panel;
            menu->pauseButton = pauseButton;
            menu->resumeButton = resumeButton;
            menu->mainMenuButton = mainMenuButton;
            menu->bannerAdObject = banner;
            menu->fadeDuration = fadeDuration;
        });
        Step();
    }
    void PauseUntilOpen() {
        pauseButton->Press();
        // Waits for the clickable state, not just for full opacity, since the tests go on to press
        // a button inside the panel.
        ASSERT_GT(FramesUntil([this] { return Open(panel); }), 0);
    }

    Button* pauseButton = nullptr;
    Button* resumeButton = nullptr;
    Button* mainMenuButton = nullptr;
    CanvasGroup* panel = nullptr;
    GameObject* banner = nullptr;
    PauseMenu* menu = nullptr;
};

TEST_F(PauseMenuTest, CreationHidesThePanelAndLeavesItsActivation) {
    Load();
    EXPECT_EQ(PauseMenu::Instance().Get(), menu);
    EXPECT_EQ(panel->alpha, 0);
    EXPECT_TRUE(Closed(panel));
    // Hiding the panel sets its opacity and input but does not touch the activation, which stays
    // as the scene had it.
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(menu->mainMenuSceneName, "MainMenu");
    // Exactly one listener each: a second registration would run the action twice for one press.
    for (Button* b : {pauseButton, resumeButton, mainMenuButton})
        EXPECT_EQ(b->onClick.listenerCount(), 1u);
}

TEST_F(PauseMenuTest, PauseStopsGameTimeShowsTheBannerAndFadesInOnRealTime) {
    Load();
    // Real time is the measure here because game time stands still after the press.
    const double pressedAt = RealNow();
    pauseButton->Press();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_TRUE(banner->activeSelf());
    // Already active but not yet clickable: input opens at the end of the fade.
    EXPECT_TRUE(Closed(panel));

    int64_t fullAt = -1;
    ASSERT_GT(FramesUntil([&] {
                  // The condition runs for every frame, so it also notes the first frame with full
                  // opacity and checks that the resume button stays blocked until the panel opens.
                  if (fullAt < 0 && panel->alpha == 1.0f) fullAt = Time::frameCount;
                  if (!Open(panel)) {
                      EXPECT_FALSE(resumeButton->IsInteractableNow());
                  }
                  return Open(panel);
              }),
              0);
    EXPECT_EQ(Time::frameCount, fullAt + 1) << "clickable one frame after the opacity is full";
    EXPECT_NEAR(RealNow() - pressedAt, 0.2, kFrame + 1e-6);
    EXPECT_TRUE(resumeButton->IsInteractableNow());
}

TEST_F(PauseMenuTest, ResumeWithoutAnAdServiceRestoresEverythingWithinThePress) {
    Load();
    PauseUntilOpen();
    resumeButton->Press();
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // The opacity has already dropped without a step, so the fade-out starts inside the press.
    EXPECT_LT(panel->alpha, 1) << "the fade-out has begun";
    // The fade goes on although the panel's object is inactive. The menu component sits on the
    // canvas, not on the panel.
    ASSERT_GT(FramesUntil([this] { return Closed(panel); }), 0);
    EXPECT_EQ(panel->alpha, 0);
}

TEST_F(PauseMenuTest, ResumeForcesTimeScaleOneWhateverItWasBefore) {
    Load();
    // The earlier scale is not remembered: resuming gives 1, not 0.3.
    Time::timeScale = 0.3f;
    PauseUntilOpen();
    resumeButton->Press();
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(PauseMenuTest, ASecondPauseRestartsTheFadeFromTheCurrentOpacity) {
    Load();
    pauseButton->Press();
    // Six frames are 0.1 s, about half of the 0.2 s fade, so the second press falls into a running
    // one.
    Step(6);
    const float reached = panel->alpha;
    ASSERT_GT(reached, 0);
    ASSERT_LT(reached, 1);
    pauseButton->Press();
    EXPECT_EQ(Time::timeScale, 0);
    // Larger at once, without a step: the new fade starts at the reached opacity instead of 0 and
    // makes its first move inside the press.
    EXPECT_GT(panel->alpha, reached);
    const double secondAt = RealNow();
    ASSERT_GT(FramesUntil([this] { return Open(panel); }), 0);
    // The first fade would have ended 6 frames earlier; only the new one counts.
    EXPECT_NEAR(RealNow() - secondAt, 0.2, kFrame + 1e-6);
}

TEST_F(PauseMenuTest, MainMenuWithoutAnAdServiceLoadsTheMenuWithTimeRunning) {
    Load();
    PauseUntilOpen();
    mainMenuButton->Press();
    // Time and banner are restored inside the press, while the scene change is checked after the
    // next step. The time scale is global, so the menu scene would otherwise start with time
    // stopped.
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(banner->activeSelf());
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
}

TEST_F(PauseMenuTest, ZeroFadeIsOpenWhenThePressReturns) {
    Load(0);
    pauseButton->Press();
    EXPECT_EQ(panel->alpha, 1);
    EXPECT_TRUE(Open(panel));
    resumeButton->Press();
    // The fade-out has no length either, so opacity and input are both off before any step.
    EXPECT_EQ(panel->alpha, 0);
    EXPECT_TRUE(Closed(panel));
}

TEST_F(PauseMenuTest, WorksWithoutABannerObject) {
    Load(0.2f, /*withBanner=*/false);
    PauseUntilOpen();
    resumeButton->Press();
    EXPECT_EQ(Time::timeScale, 1);
    // The banner is optional, so its absence must not even leave an error line.
    EXPECT_TRUE(log->Messages(LogLevel::Error).empty());
}

TEST_F(PauseMenuTest, WithoutAPanelGroupAPauseStopsNothing) {
    Load(0.2f, true, /*withPanel=*/false);
    EXPECT_FALSE(log->Messages(LogLevel::Error).empty())
        << "the creation step logs the missing group";
    // Removes the errors of the creation step, so the next check sees those of the press alone.
    log->Clear();
    pauseButton->Press();
    EXPECT_FALSE(log->Messages(LogLevel::Error).empty());
    // The press fails on the missing group before it changes time or the banner, so the game is
    // not left stopped without a menu to resume it.
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(banner->activeSelf());
}

// The ad service with a real (stand-in) interstitial. Its reports come from worker threads, so
// these cases step until a state is reached instead of counting frames.
class PauseMenuAdTest : public PauseMenuTest {
protected:
    void SetUp() override {
        standins::UseFast(std::filesystem::path(::testing::TempDir()) / "pause-menu-consent",
                          std::chrono::milliseconds(0));
        // The interstitial closes by itself after this time; the tests wait for that and do not
        // close it.
        AdService::settings.autoCloseSeconds = 1;
    }
    void LoadWithAds(AdOutcome outcome) {
        // Set before Load, because loading the scene creates the service that will use it.
        AdService::settings.outcome = outcome;
        Load(0.2f, true, true, /*withAdService=*/true);
        ASSERT_TRUE(SimpleAdMobManager::Instance());
    }
    // Steps (letting the service threads run) until done() holds; false after maxFrames.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        return standins::PlayUntil(driver, done, maxFrames);
    }
    bool Settled() { return standins::Idle(); }
};

TEST_F(PauseMenuAdTest, ResumeWithAReadyInterstitialWaitsForItsClose) {
    LoadWithAds(AdOutcome::Fill);
    // Readiness is awaited before the pause. Otherwise the resume could run at once, as in the
    // case without an interstitial.
    ASSERT_TRUE(StepUntil([] { return SimpleAdMobManager::Instance()->IsInterstitialReady(); }));
    PauseUntilOpen();
    resumeButton->Press();
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "the panel goes at the press";
    // The panel is gone, but time and banner keep their paused state until the interstitial has
    // closed.
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_EQ(AdService::screensOpen(), 1u);

    // The condition doubles as a check in each step: as long as a screen is open, time must stay
    // stopped and the banner visible.
    ASSERT_TRUE(StepUntil([&] {
        if (AdService::screensOpen() > 0) {
            EXPECT_EQ(Time::timeScale, 0) << "game time stays stopped while the interstitial shows";
            EXPECT_TRUE(banner->activeSelf());
        }
        return Time::timeScale == 1;
    }));
    EXPECT_EQ(AdService::screensOpen(), 0u);
    EXPECT_FALSE(banner->activeSelf());
    ASSERT_TRUE(StepUntil([this] { return panel->alpha == 0 && Closed(panel); }));
}

TEST_F(PauseMenuAdTest, MainMenuWithAReadyInterstitialLeavesAfterItsClose) {
    LoadWithAds(AdOutcome::Fill);
    ASSERT_TRUE(StepUntil([] { return SimpleAdMobManager::Instance()->IsInterstitialReady(); }));
    PauseUntilOpen();
    mainMenuButton->Press();
    Step();
    // Without an ad service one step is enough to reach the menu; here the old scene must still be
    // active after it.
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Fixture");
    // Unlike resume, the main menu button leaves the panel up and open while the interstitial
    // shows.
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(Open(panel));
    EXPECT_EQ(Time::timeScale, 0);
    ASSERT_TRUE(StepUntil([] { return SceneManager::GetActiveScene().name == "MainMenu"; }));
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(PauseMenuAdTest, ResumeWithNoInterstitialReadyRunsWithinThePress) {
    LoadWithAds(AdOutcome::NoFill);
    // Waits until the service is idle and at least one load was requested, so that "not ready"
    // means a finished load without an ad and not one still under way.
    ASSERT_TRUE(StepUntil([this] { return Settled() && AdService::loads().size() >= 1; }));
    ASSERT_FALSE(SimpleAdMobManager::Instance()->IsInterstitialReady());
    PauseUntilOpen();
    resumeButton->Press();
    // With nothing to show there is no close to wait for, so the result equals the case without a
    // service, before any step.
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

}  // namespace
