// The reward offer panel on the ad manager: its states, texts and colours, the real-time poll
// while game time is stopped, and what the ad manager's outcomes make of it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "Resource/Scripts/Admob/AdMobManager.h"
#include "Resource/Scripts/Admob/AdMobRewardSystem.h"
#include "admob/AdFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;
using game::AdMobManager;
using game::AdMobRewardSystem;
using RewardType = AdMobRewardSystem::RewardType;

namespace {

// Each channel is compared with a tolerance of 1e-6, so rounding in a float conversion does not
// fail a test.
MATCHER_P4(IsColor, r, g, b, a, "") {
    return std::abs(arg.r - r) < 1e-6f && std::abs(arg.g - g) < 1e-6f &&
           std::abs(arg.b - b) < 1e-6f && std::abs(arg.a - a) < 1e-6f;
}
const auto kGreen = IsColor(0.0f, 1.0f, 0.0f, 1.0f);
// The green and blue parts are 235/255 and 4/255, so this yellow differs from a plain (1, 1, 0).
const auto kYellow = IsColor(1.0f, 0.92156863f, 0.015686275f, 1.0f);
const auto kRed = IsColor(1.0f, 0.0f, 0.0f, 1.0f);

// Returns the component on a new child object of parent. The tests hold the plain pointer and do
// not free it.
Button* MakeButton(const std::string& name, Transform* parent) {
    return GameObject::Create(name, parent)->AddComponent<Button>();
}
Text* MakeText(const std::string& name, Transform* parent) {
    return GameObject::Create(name, parent)->AddComponent<Text>();
}

class AdMobRewardSystemTest : public AdFixture {
protected:
    // The panel and its two panels; with an ad manager whose start path requests a rewarded
    // advertisement (the update-failure path) when withManager.
    void Build(bool withManager = true) {
        // Everything is wired inside the scene build, before Step() runs the panel's start step.
        // The manager belongs here too: the panel subscribes in its start step, and a manager
        // created after that gets no handlers.
        LoadFixture([this, withManager] {
            if (withManager) {
                manager = GameObject::Create("AdMobManager")->AddComponent<AdMobManager>();
                manager->androidInterstitialId = "unit/interstitial";
                manager->androidRewardedId = "unit/rewarded";
            }
            GameObject* offer = GameObject::Create("Offer");
            GameObject* complete = GameObject::Create("Complete");
            // The component sits on a third object beside the two panels, not under either, so
            // switching a panel off does not switch off the object that carries the logic.
            panel = GameObject::Create("RewardSystem")->AddComponent<AdMobRewardSystem>();
            panel->rewardOfferPanel = offer;
            panel->watchAdButton = MakeButton("Watch", offer->transform());
            panel->closeOfferButton = MakeButton("Close", offer->transform());
            panel->rewardDescriptionText = MakeText("Description", offer->transform());
            panel->statusText = MakeText("Status", offer->transform());
            panel->rewardCompletePanel = complete;
            panel->rewardCompleteText = MakeText("CompleteText", complete->transform());
            panel->claimRewardButton = MakeButton("Claim", complete->transform());
        });
        Step();  // the panel's start step
    }
    // Leaves the manager holding a loaded rewarded advertisement, which the tests that press Watch
    // need. A failed ASSERT_TRUE ends only this helper, not the test that called it.
    void BuildReady() {
        // Set before Build(), because the manager's start path asks for consent. With consent not
        // required it requests no rewarded advertisement, and the check below would fail.
        ConsentInformation::settings.outcome = ConsentOutcome::UpdateFailure;
        Build();
        Settle();
        ASSERT_TRUE(manager->IsRewardedAdReady());
    }

    bool OfferShown() const { return panel->rewardOfferPanel->activeSelf(); }
    bool CompleteShown() const { return panel->rewardCompletePanel->activeSelf(); }
    std::string Status() const { return panel->statusText->text; }
    Color StatusColor() const { return panel->statusText->color; }
    // A watch that failed: the offer is up again in red, game time still stopped.
    void ExpectTheOfferBackInRed() const {
        // The same end state is expected whether the advertisement was closed early or could not
        // be shown. Sound has to be running again even though game time stays at 0 until the
        // player decides.
        EXPECT_TRUE(OfferShown());
        EXPECT_FALSE(CompleteShown());
        EXPECT_EQ(Status(), "광고 시청에 실패했습니다.");
        EXPECT_THAT(StatusColor(), kRed);
        EXPECT_FALSE(panel->waitingForReward());
        EXPECT_EQ(Time::timeScale, 0);
        EXPECT_FALSE(AudioListener::pause);
    }
    // Watches the offer's advertisement to its close (the stand-in closes it after 3 s).
    void WatchToTheClose() {
        // 3.1 s of running goes just past the close at 3 s. The Settle() after it lets the events
        // of the close arrive and the next advertisement load.
        panel->watchAdButton->Press();
        RunSeconds(3.1);
        Settle();
    }

    // Stays null after Build(false), so tests that build without a manager must not use it.
    AdMobManager* manager = nullptr;
    AdMobRewardSystem* panel = nullptr;
};

// A handler count of exactly 1 on each event shows that the start step subscribed once, not twice.
TEST_F(AdMobRewardSystemTest, StartHidesBothPanels) {
    BuildReady();
    EXPECT_FALSE(OfferShown());
    EXPECT_FALSE(CompleteShown());
    EXPECT_EQ(manager->OnRewardedAdComplete.handlerCount(), 1u);
    EXPECT_EQ(manager->OnRewardedAdFailed.handlerCount(), 1u);
}

TEST_F(AdMobRewardSystemTest, AnOfferWithAnAdvertisementReadyIsGreenAndStopsGameTime) {
    BuildReady();
    // The manager's own start-up request is already counted, so the later check compares with this
    // number and not with 0.
    const size_t loads = Loads(AdFormat::Rewarded);
    panel->OfferCoinReward();
    EXPECT_TRUE(OfferShown());
    EXPECT_EQ(Status(), "광고 준비 완료!");
    EXPECT_THAT(StatusColor(), kGreen);
    EXPECT_TRUE(panel->watchAdButton->interactable);
    EXPECT_EQ(panel->rewardDescriptionText->text, "광고를 시청하고\n100 코인을 받으세요!");
    EXPECT_EQ(Time::timeScale, 0);
    // A marker text: if a poll were running, its next status write would replace it.
    panel->statusText->text = "untouched";
    // 11 s is longer than the poll's limit of 10 s, so a poll that only wrote at its end would be
    // caught as well.
    RunSeconds(11);
    Settle();
    EXPECT_EQ(Loads(AdFormat::Rewarded), loads);  // no load requested
    EXPECT_EQ(Status(), "untouched");             // and no poll writes the status
}

TEST_F(AdMobRewardSystemTest, TheOfferTurnsGreenWhenTheAdvertisementLoadsWhileGameTimeIsStopped) {
    Build();  // consent not required: the manager requests no rewarded advertisement
    Settle();
    ASSERT_FALSE(manager->IsRewardedAdReady());
    // The offer itself makes the request, inside this call: the count is already 1 before the
    // engine runs on, and the Watch button stays locked until something has loaded.
    panel->OfferCoinReward();
    EXPECT_EQ(Status(), "광고를 로딩 중입니다...");
    EXPECT_THAT(StatusColor(), kYellow);
    EXPECT_FALSE(panel->watchAdButton->interactable);
    EXPECT_EQ(Loads(AdFormat::Rewarded), 1u);
    // Nothing is pressed or raised here. The poll alone has to notice the loaded advertisement,
    // and with game time at 0 a wait on game time would not end.
    Settle();
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_EQ(Status(), "광고 준비 완료!");
    EXPECT_THAT(StatusColor(), kGreen);
    EXPECT_TRUE(panel->watchAdButton->interactable);
}

TEST_F(AdMobRewardSystemTest, ThePollGivesUpAfterTenSecondsOfRealTime) {
    // With no fill the load ends without an advertisement, so only the poll's own time limit can
    // end the wait.
    AdService::settings.outcome = AdOutcome::NoFill;
    Build();
    Settle();
    panel->OfferCoinReward();
    // The failed load has come back by now, yet the status still says loading: a failed request
    // does not end the poll early.
    Settle();
    EXPECT_EQ(Status(), "광고를 로딩 중입니다...");
    // 9.8 s and then 0.3 s make 10.1 s, so the two checks stand on either side of the 10 s limit.
    RunSeconds(9.8);  // game time is stopped; the poll counts real time
    EXPECT_EQ(Status(), "광고를 로딩 중입니다...");
    RunSeconds(0.3);
    EXPECT_EQ(Status(), "광고를 불러올 수 없습니다.");
    EXPECT_THAT(StatusColor(), kRed);
    EXPECT_FALSE(panel->watchAdButton->interactable);
    EXPECT_EQ(Time::timeScale, 0);
}

TEST_F(AdMobRewardSystemTest, DescriptionsAndCompletionTextsByRewardType) {
    BuildReady();
    // A value with a fraction shows that the percentage keeps its decimal. The check with 50 at
    // the end shows that a whole number is printed without one.
    panel->batteryReward = 37.5f;
    struct Case {
        RewardType type;
        std::string description, completion;
    } cases[] = {
        {RewardType::Coins, "광고를 시청하고\n100 코인을 받으세요!",
         "축하합니다!\n100 코인을 획득했습니다!"},
        {RewardType::Battery, "광고를 시청하고\n배터리 37.5%를 충전하세요!",
         "배터리가 37.5% 충전되었습니다!"},
        {RewardType::ExtraLives, "광고를 시청하고\n생명 1개를 받으세요!",
         "생명 1개를 획득했습니다!"},
        {RewardType::RevivePlayer, "광고를 시청하고\n부활하세요!",
         "부활했습니다!\n다시 도전하세요!"},
        {static_cast<RewardType>(7), "", "보상을 받았습니다!"},
    };
    // One panel goes through all the cases, so each round has to end with the offer closed, the
    // reward claimed and a new advertisement loaded.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        panel->OfferReward(c.type);
        EXPECT_EQ(panel->rewardDescriptionText->text, c.description);
        panel->watchAdButton->Press();
        // Raised by hand while the advertisement is still on the screen. The panel accepts it
        // because Press() has set it waiting for a reward.
        manager->OnRewardedAdComplete.Raise();  // the reward, without waiting for the close
        EXPECT_EQ(panel->rewardCompleteText->text, c.completion);
        panel->claimRewardButton->Press();
        // The real advertisement of this round is still up. It has to close and the next one has
        // to load, or the next round's Press() would find none ready.
        RunSeconds(3.1);
        Settle();
    }
    panel->batteryReward = 50;
    // Asks for the text directly, so no offer is opened and no advertisement is used.
    EXPECT_EQ(panel->DescriptionFor(RewardType::Battery),
              "광고를 시청하고\n배터리 50%를 충전하세요!");
}

TEST_F(AdMobRewardSystemTest, WatchCompleteAndClaim) {
    BuildReady();
    panel->OfferCoinReward();
    // One press does three things before it returns: it marks the panel as waiting, hides the
    // offer and opens the advertisement. Game time stays at 0 throughout.
    panel->watchAdButton->Press();
    EXPECT_TRUE(panel->waitingForReward());
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(AdService::screensOpen(), 1u);
    EXPECT_EQ(Time::timeScale, 0);
    RunSeconds(3.1);
    Settle();
    // Completed: the panel waits for the claim with game time still stopped.
    EXPECT_TRUE(CompleteShown());
    EXPECT_FALSE(panel->waitingForReward());
    EXPECT_EQ(panel->rewardCompleteText->text, "축하합니다!\n100 코인을 획득했습니다!");
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_FALSE(AudioListener::pause);
    // Taken after the watch, so that the comparison below covers only what the claim writes.
    const size_t mark = GameLines().size();
    // Claiming is what starts game time again. The completion alone leaves it at 0, as checked
    // above.
    panel->claimRewardButton->Press();
    EXPECT_FALSE(CompleteShown());
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_EQ(LinesSince(mark), Lines{"보상 지급 완료: Coins"});
}

TEST_F(AdMobRewardSystemTest, ClosingTheOfferIgnoresALaterCompletion) {
    BuildReady();
    panel->OfferBatteryReward();
    // Closing starts game time at once, with no reward and no watch begun.
    panel->closeOfferButton->Press();
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(panel->waitingForReward());
    // The panel is still subscribed to both events, so both reach it. As it is not waiting for a
    // reward, the first must not open the completion panel and the second must not bring the offer
    // back.
    manager->OnRewardedAdComplete.Raise();
    manager->OnRewardedAdFailed.Raise();
    EXPECT_FALSE(CompleteShown());
    EXPECT_FALSE(OfferShown());
}

TEST_F(AdMobRewardSystemTest, WatchWithoutAnAdvertisementReadyKeepsTheOfferOpen) {
    AdService::settings.outcome = AdOutcome::NoFill;
    Build();
    Settle();
    panel->OfferReviveReward();
    panel->watchAdButton->interactable = true;  // a scene may leave it clickable
    // The panel has to ask the manager again at the press and cannot rely on the button having
    // been locked. It stays out of the waiting state, so the player can still close the offer.
    panel->watchAdButton->Press();
    EXPECT_EQ(Status(), "광고가 준비되지 않았습니다.");
    EXPECT_THAT(StatusColor(), kRed);
    EXPECT_TRUE(OfferShown());
    EXPECT_FALSE(panel->waitingForReward());
}

TEST_F(AdMobRewardSystemTest, AFailedWatchShowsTheOfferAgainInRedWithGameTimeStopped) {
    struct Case {
        AdOutcome outcome;
        const char* what;
    } cases[] = {
        {AdOutcome::ClosedBeforeReward, "closed before the reward"},
        {AdOutcome::ShowFailure, "failed to show"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a new engine, so the stopped game time and the red offer of the previous
        // case do not carry over.
        NewEngine();
        // The advertisement must load first, whatever the case tests, because BuildReady() asserts
        // that one is ready.
        AdService::settings.outcome = AdOutcome::Fill;
        BuildReady();
        panel->OfferCoinReward();
        // Changed only now, with the advertisement loaded, so that the outcome affects the showing
        // and not the loading.
        AdService::settings.outcome = c.outcome;
        WatchToTheClose();
        ExpectTheOfferBackInRed();
    }
}

// The first advertisement's reward must not count for the second one.
TEST_F(AdMobRewardSystemTest, ASecondWatchClosedBeforeItsRewardFailsAfterAPaidFirstOne) {
    BuildReady();
    panel->OfferCoinReward();
    // The first watch is paid in full. If the manager or the panel kept a note of that reward, the
    // second watch below would wrongly count as complete.
    WatchToTheClose();
    ASSERT_TRUE(CompleteShown());
    panel->claimRewardButton->Press();
    ASSERT_EQ(Time::timeScale, 1);

    panel->OfferCoinReward();
    ASSERT_EQ(Status(), "광고 준비 완료!") << "the close requested the next advertisement";
    AdService::settings.outcome = AdOutcome::ClosedBeforeReward;
    // Leaves the lines of the paid first watch out of the check, which looks for any line that
    // starts with the reward text.
    const size_t mark = GameLines().size();
    WatchToTheClose();
    EXPECT_THAT(LinesSince(mark),
                ::testing::Not(::testing::Contains(::testing::StartsWith("리워드 획득"))));
    ExpectTheOfferBackInRed();
}

TEST_F(AdMobRewardSystemTest, WithoutAnAdManagerAtItsStartNothingReachesThePanel) {
    Build(false);
    auto* late = GameObject::Create("AdMobManager")->AddComponent<AdMobManager>();
    // Confirms that the late manager is the active one, so the handler counts of 0 come from the
    // panel's start step being over and not from the manager having been turned away.
    ASSERT_TRUE(AdMobManager::Instance() == late);
    EXPECT_EQ(late->OnRewardedAdComplete.handlerCount(), 0u);
    EXPECT_EQ(late->OnRewardedAdFailed.handlerCount(), 0u);
}

TEST_F(AdMobRewardSystemTest, AnOfferWithoutAnAdManagerEndsWithTheEnginesErrorLog) {
    Build(false);
    const size_t errors = log->Messages(LogLevel::Error).size();
    // RunGuarded stands for the engine's boundary around a button handler: the error raised inside
    // ends as one line in the error log and does not leave the test.
    RunGuarded(panel, "button", [this] { panel->OfferReward(RewardType::Battery); });
    // The type is stored before the absent manager is needed, while the offer would be shown only
    // after that. The call therefore ends with the new type and a hidden panel.
    EXPECT_EQ(panel->currentRewardType(), RewardType::Battery);
    EXPECT_EQ(log->Messages(LogLevel::Error).size(), errors + 1);
    EXPECT_FALSE(OfferShown());
}

TEST_F(AdMobRewardSystemTest, TheSubscriptionsEndWithThePanel) {
    BuildReady();
    Object::Destroy(panel->gameObject());
    // Lets the destruction take effect before the counts are read. The manager lives on, so a
    // handler left behind would call into a destroyed panel; the panel pointer is not used after
    // this.
    Step();
    EXPECT_EQ(manager->OnRewardedAdComplete.handlerCount(), 0u);
    EXPECT_EQ(manager->OnRewardedAdFailed.handlerCount(), 0u);
}

}  // namespace
