#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "StandIns.h"
#include "engine/ads/AdService.h"
#include "engine/ads/Banner.h"
#include "engine/ads/Interstitial.h"
#include "engine/ads/RewardedAd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/services/internal/ServiceScreens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Holds the recorded reports and the helpers that load an ad and listen to it. A failed assertion
// inside Settle leaves only Settle itself, so the test goes on and has to check its own result, as
// the callers of LoadOne do with ASSERT_TRUE.
class AdServiceTest : public EngineFixture {
protected:
    AdServiceTest() {
        AdService::settings.latency = 1ms;
        LoadFixture([] {});
    }

    // Frames until the worker is idle and what it handed to the main loop has run: a frame that
    // starts idle and hands in no new report leaves nothing behind.
    void Settle() { ASSERT_TRUE(standins::Settle(driver)) << "the stand-in did not settle"; }

    // Loads an interstitial and waits for its report; reports are relayed to the main loop.
    std::shared_ptr<Interstitial> LoadOne(std::optional<AdError>* errorOut = nullptr) {
        // Settle has to run before the return, because the relayed task writes to result and
        // errorOut through references into this call. A failed load gives null.
        std::shared_ptr<Interstitial> result;
        Interstitial::Load("unit", AdRequest{},
                           [&](std::shared_ptr<Interstitial> ad, std::optional<AdError> error) {
                               MainThread::Post([&result, &errorOut, ad, error] {
                                   result = ad;
                                   if (errorOut) *errorOut = error;
                               });
                           });
        Settle();
        return result;
    }

    // Subscribes to every report of ad, recording them in order on the main loop.
    void Record(FullScreenAd& ad) {
        // Listeners hold their own copy of add, so it may go out of scope when Record returns. As
        // add only posts, reports changes on the main loop alone and tests can read it there
        // without a lock.
        auto add = [this](std::string what) {
            MainThread::Post([this, what] { reports.push_back(what); });
        };
        ad.onOpened.AddListener([add] { add("opened"); });
        ad.onImpression.AddListener([add] { add("impression"); });
        ad.onPaid.AddListener([add](AdRevenue r) {
            add("paid " + std::to_string(r.valueMicros) + " " + r.currencyCode);
        });
        ad.onClosed.AddListener([add] { add("closed"); });
        ad.onShowFailed.AddListener([add](AdError e) { add("failed " + e.ToString()); });
    }

    // Filled by posted tasks, so an entry appears only after a frame has run them; read it after
    // Settle.
    std::vector<std::string> reports;
};

TEST_F(AdServiceTest, ReportsComeFromTheWorkerInRequestOrder) {
    // The callbacks run on the worker while the main thread is still looping, so order and
    // anyOnMain are shared between threads and need the lock.
    std::mutex mutex;
    std::vector<std::string> order;
    bool anyOnMain = false;
    const auto mainId = std::this_thread::get_id();
    for (int i = 0; i < 20; ++i) {
        // Alternating latencies: a later request with a shorter latency still reports later.
        AdService::settings.latency = (i % 2) ? 0ms : 3ms;
        Interstitial::Load("unit" + std::to_string(i), AdRequest{},
                           [&](std::shared_ptr<Interstitial> ad, auto) {
                               std::lock_guard lock(mutex);
                               anyOnMain = anyOnMain || std::this_thread::get_id() == mainId;
                               order.push_back(ad->unitId());
                           });
    }
    Settle();
    std::lock_guard lock(mutex);
    ASSERT_EQ(order.size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(order[i], "unit" + std::to_string(i));
    EXPECT_FALSE(anyOnMain);
    ASSERT_EQ(AdService::loads().size(), 20u);
    EXPECT_EQ(AdService::loads()[3].unitId, "unit3");
}

TEST_F(AdServiceTest, ReportsOnTheMainLoopWhenAsked) {
    AdService::SetReportsOnMainLoop(true);
    const auto mainId = std::this_thread::get_id();
    std::vector<std::string> seen;
    // Neither Post nor a mutex is needed here, since the callbacks run on the same thread that
    // later reads seen.
    AdService::Start([&] {
        seen.push_back(std::this_thread::get_id() == mainId ? "started on main" : "elsewhere");
    });
    Interstitial::Load("u", AdRequest{}, [&](auto, auto) {
        seen.push_back(std::this_thread::get_id() == mainId ? "loaded on main" : "elsewhere");
    });
    Settle();
    EXPECT_EQ(seen, (std::vector<std::string>{"started on main", "loaded on main"}));
    EXPECT_EQ(AdService::startCount(), 1);
}

TEST_F(AdServiceTest, LoadOutcomes) {
    // ShowFailure expects an ad and no error, because that outcome lets the load succeed and
    // appears only when Show is called.
    struct Case {
        AdOutcome outcome;
        std::string unit;
        std::optional<int> errorCode;  // nullopt: an advertisement
    } cases[] = {
        {AdOutcome::Fill, "u", std::nullopt},
        {AdOutcome::ShowFailure, "u", std::nullopt},
        {AdOutcome::NoFill, "u", AdError::noFillCode},
        {AdOutcome::LoadError, "u", AdError::internalErrorCode},
        {AdOutcome::Fill, "", AdError::invalidRequestCode},
    };
    for (const Case& c : cases) {
        AdService::settings.outcome = c.outcome;
        // Declared inside the loop so that an ad or error left from the previous row cannot
        // satisfy the checks of this one.
        std::shared_ptr<Interstitial> ad;
        std::optional<AdError> error;
        Interstitial::Load(c.unit, AdRequest{},
                           [&](std::shared_ptr<Interstitial> a, std::optional<AdError> e) {
                               MainThread::Post([&, a, e] { ad = a, error = e; });
                           });
        Settle();
        if (c.errorCode) {
            EXPECT_FALSE(ad);
            ASSERT_TRUE(error);
            EXPECT_EQ(error->code, *c.errorCode);
            EXPECT_FALSE(error->message.empty());
        } else {
            ASSERT_TRUE(ad);
            EXPECT_FALSE(error);
            EXPECT_TRUE(ad->CanShow());
        }
    }
}

TEST_F(AdServiceTest, ShownInterstitialClosesByItselfAfterRealTimeEvenWithGameTimeStopped) {
    // The limit of 2 seconds is tried from both sides: after 1.9 seconds there are still three
    // reports, and 0.2 more, 2.1 in total, bring the fourth. The time counted is what the driver
    // advances, not scaled by Time::timeScale.
    AdService::settings.autoCloseSeconds = 2;
    auto ad = LoadOne();
    ASSERT_TRUE(ad);
    Record(*ad);
    Time::timeScale = 0;
    ad->Show();
    EXPECT_FALSE(ad->CanShow());
    EXPECT_TRUE(ad->isOnScreen());
    Settle();
    EXPECT_EQ(reports, (std::vector<std::string>{"opened", "impression", "paid 1500 USD"}));
    driver.RunSeconds(1.9);
    Settle();
    EXPECT_EQ(reports.size(), 3u);
    driver.RunSeconds(0.2);
    Settle();
    // Put back before the next ASSERT, which would leave the test early on failure and skip the
    // reset.
    Time::timeScale = 1;
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports.back(), "closed");
    EXPECT_FALSE(ad->isOnScreen());
    EXPECT_EQ(AdService::screensOpen(), 0u);

    ad->Show();  // shown once already
    Settle();
    EXPECT_EQ(reports.back(), "failed Code 4: The ad was already shown or destroyed.");
}

TEST_F(AdServiceTest, ShowFailureOutcomeReportsTheFailureAndShowsNothing) {
    AdService::settings.outcome = AdOutcome::ShowFailure;
    auto ad = LoadOne();
    ASSERT_TRUE(ad);
    Record(*ad);
    ad->Show();
    Settle();
    // Comparing the whole list also proves that neither an opening nor a payment was reported
    // along with the failure.
    EXPECT_EQ(reports, (std::vector<std::string>{"failed Code 0: The ad could not be shown."}));
    EXPECT_EQ(AdService::screensOpen(), 0u);
}

TEST_F(AdServiceTest, DestroyedWhileOnScreenStillReportsItsClose) {
    auto ad = LoadOne();
    ASSERT_TRUE(ad);
    Record(*ad);
    ad->Show();
    ad->Destroy();
    // This run must outlast the default auto-close time, which the test leaves as it is; a longer
    // default would need more than 3.1 seconds here.
    driver.RunSeconds(3.1);
    Settle();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), "closed");
}

TEST_F(AdServiceTest, WindowedRunDrawsAPanelThatClosesOnlyByItsButton) {
    AdService::settings.drawPanels = true;
    auto ad = LoadOne();
    ASSERT_TRUE(ad);
    Record(*ad);
    ad->Show();
    Step();
    GameObject* panel = GameObject::Find("ServiceScreen");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetComponent<Canvas>()->sortingOrder, ServiceScreens::sortingOrder);
    // With panels drawn there is no automatic close, so the ad is still up after ten seconds.
    driver.RunSeconds(10);
    Settle();
    EXPECT_TRUE(ad->isOnScreen());
    Button* close = panel->GetComponentInChildren<Button>();
    ASSERT_NE(close, nullptr);
    // Stands for a press on the button. The panel pointer must not be used after the Settle that
    // follows, because the object is gone by then.
    close->onClick.Invoke();
    Settle();
    EXPECT_EQ(reports.back(), "closed");
    EXPECT_EQ(GameObject::Find("ServiceScreen"), nullptr);
}

// Headless as in the window, a shown advertisement is the same blocking panel with its close
// key; only the window draws it, and only headless does it also close by itself.
TEST_F(AdServiceTest, EveryRunShowsTheBlockingPanelAndOnlyTheWindowDrawsIt) {
    // An alpha of 0 leaves the panel invisible, yet it must still be found as the topmost blocking
    // screen and answer its close key.
    struct Case {
        bool drawPanels;
        float alpha;
    } cases[] = {{true, 1}, {false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawPanels ? "window" : "headless");
        AdService::settings.drawPanels = c.drawPanels;
        auto ad = LoadOne();
        ASSERT_TRUE(ad);
        Record(*ad);
        ad->Show();
        Step();
        const Graphic* screen = UISystem::TopmostBlockingScreen();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->transform()->root()->gameObject()->name(), "ServiceScreen");
        EXPECT_EQ(screen->groupAlpha(), c.alpha);
        ASSERT_NE(UISystem::DispatchShortcut(KeyCode::Return), nullptr) << "its close key";
        Settle();
        EXPECT_EQ(reports.back(), "closed");
        EXPECT_EQ(UISystem::TopmostBlockingScreen(), nullptr);

        auto next = LoadOne();
        ASSERT_TRUE(next);
        next->Show();
        driver.RunSeconds(AdService::settings.autoCloseSeconds + 0.1);
        Settle();
        EXPECT_EQ(next->isOnScreen(), c.drawPanels) << "only headless closes by itself";
        // In the window case this ad is still open. Without closing it here, its blocking panel
        // would still be there when the next round looks for the topmost screen.
        if (next->isOnScreen()) UISystem::DispatchShortcut(KeyCode::Return);
        Settle();
    }
}

TEST_F(AdServiceTest, RewardIsReportedBeforeTheClose) {
    std::shared_ptr<RewardedAd> ad;
    RewardedAd::Load("r", AdRequest{{"kw"}}, [&](std::shared_ptr<RewardedAd> a, auto) {
        MainThread::Post([&, a] { ad = a; });
    });
    Settle();
    ASSERT_TRUE(ad);
    EXPECT_EQ(AdService::loads().back().format, AdFormat::Rewarded);
    EXPECT_EQ(AdService::loads().back().request.keywords, (std::set<std::string>{"kw"}));
    Record(*ad);
    ad->Show([this](AdReward r) {
        MainThread::Post([this, r] {
            // The amount goes through int so that the text stays "reward coin 10", without the
            // decimals std::to_string gives a floating-point value.
            reports.push_back("reward " + r.type + " " + std::to_string(int(r.amount)));
        });
    });
    driver.RunSeconds(3.1);
    Settle();
    ASSERT_GE(reports.size(), 2u);
    // Record and the reward callback write to the same list, so the position next to last shows
    // that the reward came directly before the close.
    EXPECT_EQ(reports[reports.size() - 2], "reward coin 10");
    EXPECT_EQ(reports.back(), "closed");
}

TEST_F(AdServiceTest, BannerLoadsOrFailsAndKeepsItsPlace) {
    std::vector<std::string> seen;
    auto banner = Banner::Create("b", AdSize::Banner(), AdPosition::Top);
    banner->onLoaded.AddListener([&] { MainThread::Post([&] { seen.push_back("loaded"); }); });
    banner->onLoadFailed.AddListener(
        [&](AdError e) { MainThread::Post([&, e] { seen.push_back(e.ToString()); }); });
    banner->Load(AdRequest{});
    // The outcome changes before the first load has been waited for, and that load still reports
    // success: a load keeps the outcome that was set when it was requested.
    AdService::settings.outcome = AdOutcome::NoFill;
    banner->Load(AdRequest{});
    Settle();
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "Code 3: No ad to serve."}));
    EXPECT_EQ(banner->size(), (AdSize{320, 50}));
    EXPECT_TRUE(banner->isVisible());
    banner->Hide();
    EXPECT_FALSE(banner->isVisible());
    banner->Destroy();
    // A destroyed banner ignores Load, so the count stays at the two requests made before.
    banner->Load(AdRequest{});
    EXPECT_EQ(AdService::loads().size(), 2u);
}

TEST_F(AdServiceTest, ClosedBeforeRewardClosesWithoutTheReward) {
    AdService::settings.outcome = AdOutcome::ClosedBeforeReward;
    std::shared_ptr<RewardedAd> ad;
    RewardedAd::Load("r", AdRequest{}, [&](std::shared_ptr<RewardedAd> a, auto) {
        MainThread::Post([&, a] { ad = a; });
    });
    Settle();
    ASSERT_TRUE(ad);  // it still fills
    Record(*ad);
    ad->Show([this](AdReward) { MainThread::Post([this] { reports.push_back("reward"); }); });
    driver.RunSeconds(3.1);
    Settle();
    // The complete list is compared because a check of the last entry alone would not show that
    // the reward is absent.
    EXPECT_EQ(reports,
              (std::vector<std::string>{"opened", "impression", "paid 1500 USD", "closed"}));
}

TEST_F(AdServiceTest, WindowedRunDrawsALoadedBannerWhileItIsShown) {
    AdService::settings.drawPanels = true;
    auto banner = Banner::Create("b", AdSize::Banner(), AdPosition::Bottom);
    Step();
    EXPECT_EQ(AdService::bannersDrawn(), 0u);  // not loaded yet
    banner->Load(AdRequest{});
    Settle();
    ASSERT_EQ(AdService::bannersDrawn(), 1u);
    GameObject* screen = GameObject::Find("BannerScreen");
    ASSERT_NE(screen, nullptr);
    // The banner has to sort below the full-screen ads so that they cover it.
    EXPECT_LT(screen->GetComponent<Canvas>()->sortingOrder, ServiceScreens::sortingOrder);
    auto* strip = screen->transform()->GetChild(0)->GetComponent<RectTransform>();
    EXPECT_EQ(strip->sizeDelta, Vector2(320, 50));
    // Half the width and no height is the middle of the bottom edge, as AdPosition::Bottom asks.
    EXPECT_EQ(strip->anchorMin, Vector2(0.5f, 0));
    banner->Hide();
    Step();
    EXPECT_EQ(AdService::bannersDrawn(), 0u);
    // No new load is needed: a hidden banner keeps what it loaded and is drawn again after the
    // next frame.
    banner->Show();
    Step();
    EXPECT_EQ(AdService::bannersDrawn(), 1u);
    banner->Destroy();
    Step(2);
    EXPECT_EQ(AdService::bannersDrawn(), 0u);
    EXPECT_EQ(GameObject::Find("BannerScreen"), nullptr);

    AdService::settings.outcome = AdOutcome::NoFill;  // a failed banner draws nothing
    auto failed = Banner::Create("b", AdSize::Banner(), AdPosition::Top);
    failed->Load(AdRequest{});
    Settle();
    EXPECT_EQ(AdService::bannersDrawn(), 0u);
}

TEST_F(AdServiceTest, HeadlessRunsDrawNoBanner) {
    auto banner = Banner::Create("b", AdSize::Banner(), AdPosition::Bottom);
    banner->Load(AdRequest{});
    Settle();
    EXPECT_TRUE(banner->isLoaded());
    EXPECT_EQ(AdService::bannersDrawn(), 0u);
}

TEST_F(AdServiceTest, ADestroyedBannerReportsNothing) {
    bool reported = false;
    auto banner = Banner::Create("b", AdSize::Banner(), AdPosition::Top);
    banner->onLoaded.AddListener([&] { MainThread::Post([&] { reported = true; }); });
    banner->Load(AdRequest{});
    // Destroyed while the answer is still pending. The listener sets its flag through a posted
    // task, so the flag means something only after Settle.
    banner->Destroy();
    Settle();
    EXPECT_FALSE(reported);
    EXPECT_FALSE(banner->isLoaded());
}

TEST_F(AdServiceTest, StartMayBeAskedForMoreThanOnceAndConfigurationsAreKept) {
    int started = 0;
    // The increment happens on the main loop, so a plain int is enough although the callbacks
    // themselves come from the worker.
    AdService::Start([&] { MainThread::Post([&] { ++started; }); });
    AdService::Start([&] { MainThread::Post([&] { ++started; }); });
    Settle();
    EXPECT_EQ(started, 2);
    EXPECT_EQ(AdService::startCount(), 2);
    AdService::SetRequestConfiguration({true});
    AdService::SetRequestConfiguration({false});
    ASSERT_EQ(AdService::configurationsApplied().size(), 2u);
    // The list keeps each applied configuration in order, while requestConfiguration gives the
    // latest one.
    EXPECT_EQ(AdService::configurationsApplied()[0].publisherFirstPartyIdEnabled, true);
    EXPECT_EQ(AdService::requestConfiguration().publisherFirstPartyIdEnabled, false);
}

TEST(AdOutcomeWords, Parse) {
    // Words must match exactly, including case: "fill" is an outcome, "Fill" is not and gives
    // nullopt.
    EXPECT_EQ(ParseAdOutcome("fill"), AdOutcome::Fill);
    EXPECT_EQ(ParseAdOutcome("no-fill"), AdOutcome::NoFill);
    EXPECT_EQ(ParseAdOutcome("load-error"), AdOutcome::LoadError);
    EXPECT_EQ(ParseAdOutcome("show-failure"), AdOutcome::ShowFailure);
    EXPECT_EQ(ParseAdOutcome("closed-before-reward"), AdOutcome::ClosedBeforeReward);
    EXPECT_EQ(ParseAdOutcome("Fill"), std::nullopt);
    EXPECT_EQ(ParseAdOutcome(""), std::nullopt);
}

// A report still in flight when its engine goes is dropped: it never reaches the next engine.
TEST(AdServiceLifetime, ReportInFlightDiesWithItsEngine) {
    bool reached = false;
    {
        // This test makes its own drivers instead of using the fixture, because an engine has to
        // end in the middle of it. Leaving the block does that while the 30 ms load is still
        // pending.
        HeadlessDriver first;
        AdService::settings.latency = 30ms;
        Interstitial::Load("u", AdRequest{}, [&reached](auto, auto) {
            MainThread::Post([&reached] { reached = true; });
        });
    }
    // Twice the latency, so the report would be due by now. Had it survived, the three frames of
    // the second engine would run it and set reached.
    std::this_thread::sleep_for(60ms);
    HeadlessDriver second;
    second.Step(3);
    EXPECT_FALSE(reached);
}

}  // namespace
