// The real "MainMenu" played through the scripted input: the reward offer watched to its claim
// or waiting in vain for an advertisement, the privacy-settings form, the consent form's two
// choices, and the banner that stands under the menu until the corridor loads.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

#include "Resource/Scripts/Admob/AdMobManager.h"
#include "Resource/Scripts/Admob/AdMobRewardSystem.h"
#include "Resource/Scripts/Admob/SimpleAdMobManager.h"
#include "e2e/FixtureCorridor.h"
#include "engine/consent/ConsentStore.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "scenes/Scenes.h"

using namespace engine;

namespace {

// Drives the real menu scene by putting one-shot input scripts in place and stepping frames until
// a condition holds or a frame budget runs out. Tests choose the ad and consent outcomes before
// LoadMenu, because the managers make their first requests once the scene runs. Budgets are in
// frames at 60 a second, so 120 means two seconds. The parameterized fixtures below derive from
// this one and differ only in their parameter.
class MainMenuTest : public E2eFixture {
protected:
    // The reward offer sets the global time scale to 0, and a test may end with the offer still
    // open. Resetting it in the destructor also covers a test that an ASSERT cut short, so the
    // next one doesn't begin with game time stopped.
    ~MainMenuTest() override { Time::timeScale = 1; }

    void LoadMenu() {
        scenes::RegisterScenes();
        ASSERT_TRUE(driver.LoadScene("MainMenu"));
        reward = GameObject::Find("AdMobRewardSystem")->GetComponent<game::AdMobRewardSystem>();
    }
    // Both managers have started and asked for their interstitial.
    void PlayUntilStarted() {
        // Instance() is tested before use, so frames in which a manager doesn't exist yet simply
        // count as not ready. The condition needs a filled interstitial in both managers, so a run
        // without fill has to wait for something else.
        ASSERT_TRUE(Play(
            [] {
                auto manager = game::AdMobManager::Instance();
                auto service = game::SimpleAdMobManager::Instance();
                return manager && manager->IsInterstitialAdReady() && service &&
                       service->IsInterstitialReady();
            },
            600));
    }
    void Click(const Button& button) {
        // The new backend replaces whatever script was there, and its time 0 is the moment of this
        // call. The button's centre is worked out now, so the button must already be in its final
        // place.
        Input::SetBackend(
            std::make_unique<ScriptedInput>(InputScript().Click(ScreenCentre(button), 0)));
        // A condition that is never true makes Play run its full frame count. Two frames let the
        // input be handled before the caller checks the result.
        Play([] { return false; }, 2);
    }
    void Press(KeyCode key) {
        Input::SetBackend(std::make_unique<ScriptedInput>(InputScript().Press(key, 0)));
        Play([] { return false; }, 2);
    }
    // Find's result is used unchecked, so the name must belong to an object of the loaded scene.
    Button* MenuButton(const std::string& name) {
        return GameObject::Find(name)->GetComponent<Button>();
    }
    // A button of the stand-in's full-screen panel, by its caption.
    static Button* ScreenButton(const std::string& caption) {
        // The root's name is compared as well as the caption, so a menu button with the same text
        // isn't taken by mistake. Null means the panel isn't up, which lets callers poll with this
        // method.
        for (Button* b : FindObjectsOfType<Button>())
            if (b->caption() && b->caption()->text == caption &&
                b->transform()->root()->gameObject()->name() == "ServiceScreen")
                return b;
        return nullptr;
    }
    std::string Status() const { return reward->statusText->text; }

    game::AdMobRewardSystem* reward = nullptr;
};

TEST_F(MainMenuTest, RewardOfferWatchedWithFillPaysOutOnTheClaimAndGameTimeRunsAgain) {
    LoadMenu();
    PlayUntilStarted();
    Click(*MenuButton("RewardOfferButton"));
    EXPECT_TRUE(reward->rewardOfferPanel->activeSelf());
    EXPECT_EQ(reward->rewardDescriptionText->text, "광고를 시청하고\n100 코인을 받으세요!");
    EXPECT_EQ(Time::timeScale, 0);
    // Game time is stopped here, so this wait ends only if the offer's polling doesn't depend on
    // the scaled clock.
    ASSERT_TRUE(Play([&] { return Status() == "광고 준비 완료!"; }, 120));

    Click(*reward->watchAdButton);
    EXPECT_FALSE(reward->rewardOfferPanel->activeSelf());
    EXPECT_EQ(AdService::screensOpen(), 1u);
    ASSERT_TRUE(Play([&] { return reward->rewardCompletePanel->activeSelf(); }, 300))
        << "the advertisement closes by itself after 2 s and the reward is reported";
    EXPECT_EQ(reward->rewardCompleteText->text, "축하합니다!\n100 코인을 획득했습니다!");
    EXPECT_EQ(Time::timeScale, 0);  // stopped until the claim

    Click(*reward->claimRewardButton);
    EXPECT_TRUE(log->Contains("보상 지급 완료: Coins"));
    EXPECT_FALSE(reward->rewardCompletePanel->activeSelf());
    EXPECT_EQ(Time::timeScale, 1);
    // timeAsDouble follows the time scale: 30 frames at 60 a second add 0.5 s, while a scale still
    // at 0 would add nothing.
    const double before = Time::timeAsDouble;
    Play([] { return false; }, 30);
    EXPECT_NEAR(Time::timeAsDouble - before, 0.5, 1e-3);
}

TEST_F(MainMenuTest, EnterWatchesAndClaimsWithoutReachingTheStartButtonBehindTheOffer) {
    LoadMenu();
    PlayUntilStarted();
    Click(*MenuButton("RewardOfferButton"));
    ASSERT_TRUE(Play([&] { return Status() == "광고 준비 완료!"; }, 120));
    // Enter could also activate the start button behind the panel. Both presses must therefore
    // reach only the panel in front, first to watch and then to claim.
    Press(KeyCode::Return);
    EXPECT_TRUE(reward->waitingForReward());
    ASSERT_TRUE(Play([&] { return reward->rewardCompletePanel->activeSelf(); }, 300));
    Press(KeyCode::Return);
    EXPECT_TRUE(log->Contains("보상 지급 완료: Coins"));
    // A start would have loaded the corridor within 3 s.
    Play([] { return false; }, 300);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu") << "the game was not started";
}

TEST_F(MainMenuTest, RewardOfferWithoutFillTurnsRedAfterTenSecondsOfRealTime) {
    AdService::settings.outcome = AdOutcome::NoFill;
    LoadMenu();
    // No interstitial ever gets ready in this run, so the log line marks the end of start-up in
    // place of PlayUntilStarted.
    ASSERT_TRUE(Play([&] { return log->Contains("광고 재고 없음 - 정상"); }, 600));
    Click(*MenuButton("RewardOfferButton"));
    EXPECT_EQ(Status(), "광고를 로딩 중입니다...");
    EXPECT_FALSE(reward->watchAdButton->interactable);
    Play([] { return false; }, 9 * 60);  // game time stands still; the poll counts real time
    EXPECT_EQ(Status(), "광고를 로딩 중입니다...");
    // The click took 2 frames and the wait 540, so 90 more end at frame 632. The change has to
    // fall between about 9 and 10.5 seconds after the click, which brackets the ten-second limit
    // from both sides.
    ASSERT_TRUE(Play([&] { return Status() == "광고를 불러올 수 없습니다."; }, 90));
    EXPECT_EQ(reward->statusText->color, Color(1, 0, 0, 1));
    EXPECT_FALSE(reward->watchAdButton->interactable);
    EXPECT_TRUE(reward->rewardOfferPanel->activeSelf());
}

TEST_F(MainMenuTest, PrivacySettingsButtonOpensTheFormAndItsCloseButtonClosesIt) {
    ConsentInformation::settings.drawPanels = true;  // the form waits for its button
    LoadMenu();
    PlayUntilStarted();
    Click(*MenuButton("PrivacyButton"));
    ASSERT_TRUE(Play([] { return ConsentInformation::screensOpen() == 1; }, 60));
    Button* close = ScreenButton("닫기");
    ASSERT_NE(close, nullptr);
    Click(*close);
    ASSERT_TRUE(Play([] { return ConsentInformation::screensOpen() == 0; }, 60));
    EXPECT_FALSE(log->Contains("개인정보 옵션 폼 에러"));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
}

class MainMenuConsentChoiceTest : public MainMenuTest,
                                  public ::testing::WithParamInterface<ConsentChoice> {};

TEST_P(MainMenuConsentChoiceTest, EachChoiceEndsTheConsentFormAndIsStored) {
    ConsentInformation::settings.outcome = ConsentOutcome::Required;
    ConsentInformation::settings.drawPanels = true;
    LoadMenu();
    // Both ad managers ask for the form; one form is shown.
    ASSERT_TRUE(Play([] { return ScreenButton("동의") != nullptr; }, 120));
    // Ten more frames give a second form, asked for by the other manager, time to appear before
    // the count is checked.
    Play([] { return false; }, 10);
    EXPECT_EQ(ConsentInformation::screensOpen(), 1u);
    // ScreenButton compares whole captions, so the agreeing text doesn't match the declining one,
    // although the latter begins with it.
    Click(*ScreenButton(GetParam() == ConsentChoice::Agreed ? "동의" : "동의 안 함"));
    ASSERT_TRUE(Play([] { return ConsentInformation::screensOpen() == 0; }, 60));
    EXPECT_EQ(ConsentInformation::status(), ConsentStatus::Obtained);
    // A new store object reads the entry back from the path, so this checks what was saved and not
    // only the state in memory.
    const ConsentStore::Entry stored = ConsentStore(consentStore).LoadEntry();
    EXPECT_EQ(stored.status, ConsentStatus::Obtained);
    EXPECT_EQ(stored.choice, GetParam());
    // Declining must not block the ads: both managers have to get an interstitial ready after
    // either choice.
    PlayUntilStarted();  // both go on to their advertisements
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
}

INSTANTIATE_TEST_SUITE_P(Choices, MainMenuConsentChoiceTest,
                         ::testing::Values(ConsentChoice::Agreed, ConsentChoice::Declined));

struct KeyedChoice {
    KeyCode key;
    ConsentChoice choice;
    // The exact text of the line expected in the stored file, without its line end.
    const char* storedLine;
};

class MainMenuKeyedConsentChoiceTest : public MainMenuTest,
                                       public ::testing::WithParamInterface<KeyedChoice> {};

// Headless, the form is not drawn, yet it takes its keys as in the window.
TEST_P(MainMenuKeyedConsentChoiceTest, AScriptedKeyOnTheHeadlessFormMakesTheChoiceAndStoresIt) {
    ConsentInformation::settings.outcome = ConsentOutcome::Required;
    LoadMenu();
    ASSERT_TRUE(Play([] { return ConsentInformation::screensOpen() == 1; }, 120));
    Press(GetParam().key);
    // Undrawn, the form would also close by itself in time. The budget of five frames is what ties
    // its end to the key.
    ASSERT_TRUE(Play([] { return ConsentInformation::screensOpen() == 0; }, 5))
        << "the key ended the form, long before it would close by itself";
    EXPECT_EQ(ConsentInformation::choice(), GetParam().choice);
    std::ifstream file(consentStore / ConsentStore::fileName);
    const std::string stored((std::istreambuf_iterator<char>(file)),
                             std::istreambuf_iterator<char>());
    // The file is read as raw text, which pins its format too. The added line end makes the value
    // match to its last character, so a longer value with the same beginning would fail.
    EXPECT_NE(stored.find(std::string(GetParam().storedLine) + "\n"), std::string::npos) << stored;
    PlayUntilStarted();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MainMenuKeyedConsentChoiceTest,
    ::testing::Values(KeyedChoice{KeyCode::Y, ConsentChoice::Agreed, "choice=agreed"},
                      KeyedChoice{KeyCode::N, ConsentChoice::Declined, "choice=declined"}),
    [](const ::testing::TestParamInfo<KeyedChoice>& p) {
        return p.param.choice == ConsentChoice::Agreed ? "YAgrees" : "NDeclines";
    });

// Where in the reward offer's flow the start button is pressed: no offer panel, no completion
// panel, and game time stopped by the offer.
enum class MidReward { AdvertisementShows, AdvertisementClosed, ShowFailed };

struct StartMidReward {
    // Becomes the test's name suffix, so it may hold only letters and digits and must differ
    // between cases.
    const char* name;
    AdOutcome outcome;
    MidReward moment;
};

class MainMenuStartMidRewardTest : public MainMenuTest,
                                   public ::testing::WithParamInterface<StartMidReward> {};

TEST_P(MainMenuStartMidRewardTest, StartPressedMidFlowLoadsNothingAndTheRewardIsStillClaimed) {
    const StartMidReward& c = GetParam();
    AdService::settings.outcome = c.outcome;
    // The reports that end the gaps come six frames after what they report.
    AdService::settings.latency = std::chrono::milliseconds(100);
    LoadMenu();
    PlayUntilStarted();
    Click(*MenuButton("RewardOfferButton"));
    ASSERT_TRUE(Play([&] { return Status() == "광고 준비 완료!"; }, 120));
    Click(*reward->watchAdButton);
    // Brings each case to its moment. Click has already played two frames, fewer than the six of
    // latency, so a failed show hasn't been reported yet. For the closed advertisement, Play stops
    // once its screen is gone, while the reward's report is still on its way.
    switch (c.moment) {
        case MidReward::AdvertisementShows:
            ASSERT_EQ(AdService::screensOpen(), 1u);
            break;
        case MidReward::AdvertisementClosed:
            ASSERT_TRUE(Play([] { return AdService::screensOpen() == 0; }, 300));
            break;
        case MidReward::ShowFailed:
            ASSERT_EQ(AdService::screensOpen(), 0u);
            break;
    }
    ASSERT_FALSE(reward->rewardOfferPanel->activeSelf());
    ASSERT_FALSE(reward->rewardCompletePanel->activeSelf());

    Button* start = MenuButton("StartButton");
    // Tries both ways to start the game, the click in the first frame and Enter one frame later,
    // so that the two frames played below cover both and still fit into the six-frame gap.
    Script(InputScript().Click(ScreenCentre(*start), 0).Press(KeyCode::Return, 1 / 60.0));
    Play([] { return false; }, 2);
    // Confirms that the gap was still open after the presses. Had a panel come up meanwhile, it
    // could have taken the input itself and the test would prove nothing. The showing
    // advertisement has no such short gap to outrun.
    if (c.moment != MidReward::AdvertisementShows) {
        ASSERT_FALSE(reward->rewardOfferPanel->activeSelf()) << "pressed in the gap";
        ASSERT_FALSE(reward->rewardCompletePanel->activeSelf()) << "pressed in the gap";
    }
    EXPECT_FALSE(GameObject::Find("BlackOverlay")) << "the loader did not start";

    // The failure's report brings the offer back. The outcome is then switched to Fill and a ready
    // advertisement awaited, so the second watch can succeed and this case joins the others at the
    // completion panel.
    if (c.moment == MidReward::ShowFailed) {
        ASSERT_TRUE(Play([&] { return reward->rewardOfferPanel->activeSelf(); }, 60));
        EXPECT_EQ(Status(), "광고 시청에 실패했습니다.");
        AdService::settings.outcome = AdOutcome::Fill;
        ASSERT_TRUE(Play([] { return game::AdMobManager::Instance()->IsRewardedAdReady(); }, 120));
        Click(*reward->watchAdButton);
    }
    ASSERT_TRUE(Play([&] { return reward->rewardCompletePanel->activeSelf(); }, 300));
    ASSERT_EQ(reward->claimRewardButton->caption()->text, "보상 받기");
    Click(*reward->claimRewardButton);
    EXPECT_TRUE(log->Contains("보상 지급 완료: Coins"));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");

    // The same button now loads the corridor, which shows that the earlier presses were held back
    // by the reward flow and not by a button that doesn't work.
    Click(*start);
    ASSERT_TRUE(Play([] { return SceneManager::GetActiveScene().name == "GameScene"; }, 600));
}

INSTANTIATE_TEST_SUITE_P(
    Moments, MainMenuStartMidRewardTest,
    ::testing::Values(StartMidReward{"WhileTheAdvertisementShows", AdOutcome::Fill,
                                     MidReward::AdvertisementShows},
                      StartMidReward{"AfterTheAdvertisementClosesBeforeTheReward", AdOutcome::Fill,
                                     MidReward::AdvertisementClosed},
                      StartMidReward{"AfterAShowFailureBeforeItsReport", AdOutcome::ShowFailure,
                                     MidReward::ShowFailed}),
    [](const ::testing::TestParamInfo<StartMidReward>& p) { return p.param.name; });

TEST_F(MainMenuTest, TheBannerStandsUnderTheMenuAndIsHiddenWhenTheCorridorLoads) {
    AdService::settings.drawPanels = true;  // drawn, as in the window
    LoadMenu();
    ASSERT_TRUE(Play([&] { return log->Contains("배너 광고 로드 성공"); }, 120));
    EXPECT_EQ(AdService::bannersDrawn(), 1u);
    // Kept across the scene change: the manager and its banner view are asked again once the
    // corridor is active, so both must outlive the menu scene.
    auto service = game::SimpleAdMobManager::Instance();
    ASSERT_TRUE(service->bannerView());
    EXPECT_EQ(service->bannerView()->position(), AdPosition::Bottom);
    Click(*MenuButton("StartButton"));
    ASSERT_TRUE(Play([] { return SceneManager::GetActiveScene().name == "GameScene"; }, 600));
    // The wait above ends as soon as the active scene's name changes, so two more frames leave
    // time for the banner to be hidden.
    Play([] { return false; }, 2);
    EXPECT_TRUE(log->Contains("배너 광고 숨김"));
    // The view still exists and is only hidden, so visibility and the drawn count are checked
    // separately.
    EXPECT_FALSE(service->bannerView()->isVisible());
    EXPECT_EQ(AdService::bannersDrawn(), 0u);
}

}  // namespace
