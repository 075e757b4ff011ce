// The ad service's banner, privacy-options form, consent reset and destruction step.
#include <gtest/gtest.h>

#include "Resource/Scripts/Admob/SimpleAdMobManager.h"
#include "admob/AdFixture.h"
#include "engine/ads/Banner.h"
#include "engine/core/GameObject.h"

using namespace engine;
using game::SimpleAdMobManager;

namespace {

// Shared ground for the tests. Each one puts a service in a loaded scene with Start, notes how
// many log lines exist, acts, and compares the lines added since that mark with an exact list, so
// a surplus line fails as much as a missing one.
class SimpleAdMobManagerToolsTest : public AdFixture {
protected:
    // The fields are set in the scene callback, right after AddComponent and before Settle, so
    // test mode and banner position are in place when the startup requests are worked off. The
    // scene owns the returned service; tests must not delete it.
    SimpleAdMobManager* Start(bool useTestAds = true) {
        SimpleAdMobManager* service = nullptr;
        LoadFixture([&] {
            service = GameObject::Create("AdService")->AddComponent<SimpleAdMobManager>();
            service->useTestAds = useTestAds;
            service->bannerPosition = AdPosition::Top;
        });
        Settle();
        return service;
    }
};

TEST_F(SimpleAdMobManagerToolsTest, ShowWithoutABannerWarnsAndLoadsOne) {
    SimpleAdMobManager* service = Start();
    // Taken after Start, so whatever the service logged while starting up stays out of the
    // comparison.
    const size_t mark = GameLines().size();
    service->HideBanner();  // nothing to hide or remove: no line
    service->DestroyBanner();
    EXPECT_EQ(LinesSince(mark), Lines{});
    service->ShowBanner();
    EXPECT_EQ(LinesSince(mark), (Lines{"배너가 로드되지 않음", "배너 광고 로드 시작"}));
    EXPECT_EQ(log->Messages(LogLevel::Warning).back(), "배너가 로드되지 않음");
    Settle();
    EXPECT_EQ(LinesSince(mark).back(), "배너 광고 로드 성공");
    const auto& banner = service->bannerView();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->unitId(), SimpleAdMobManager::testBannerId);
    EXPECT_EQ(banner->size(), AdSize(320, 50));
    EXPECT_EQ(banner->position(), AdPosition::Top);
    // This reads the latest recorded load, so it holds as long as the banner request is the last
    // ad request made in this test.
    EXPECT_TRUE(AdService::loads().back().request.keywords.empty());
}

TEST_F(SimpleAdMobManagerToolsTest, ShowHideAndDestroyTheBanner) {
    SimpleAdMobManager* service = Start();
    service->LoadBannerAd();
    Settle();
    // A shared_ptr copy, not a reference, because the service drops its own pointer in
    // DestroyBanner and the test still asks this banner whether it was destroyed.
    std::shared_ptr<Banner> banner = service->bannerView();
    const size_t mark = GameLines().size();
    service->HideBanner();
    EXPECT_FALSE(banner->isVisible());
    service->ShowBanner();
    EXPECT_TRUE(banner->isVisible());
    service->DestroyBanner();
    EXPECT_TRUE(banner->isDestroyed());
    EXPECT_FALSE(service->bannerView());
    EXPECT_EQ(LinesSince(mark), (Lines{"배너 광고 숨김", "배너 광고 표시", "배너 광고 제거"}));
}

TEST_F(SimpleAdMobManagerToolsTest, TwoLoadsInARowLeaveOneBanner) {
    SimpleAdMobManager* service = Start();
    service->LoadBannerAd();
    // There is no Settle between the two loads, so the first request is still open when the second
    // replaces its banner. Holding the pointer also keeps the first object alive, which makes the
    // later inequality meaningful: its address cannot be reused.
    std::shared_ptr<Banner> first = service->bannerView();
    service->LoadBannerAd();
    EXPECT_TRUE(first->isDestroyed());
    EXPECT_NE(service->bannerView(), first);
    EXPECT_FALSE(service->bannerView()->isDestroyed());
    Settle();
    // Both requests count as made, although one banner was destroyed before its answer arrived.
    EXPECT_EQ(Loads(AdFormat::Banner), 2u);
    // The first was destroyed before its report came: only the second reports.
    int loaded = 0;
    for (const auto& line : GameLines())
        if (line == "배너 광고 로드 성공") ++loaded;
    EXPECT_EQ(loaded, 1);
}

TEST_F(SimpleAdMobManagerToolsTest, BannerUnitFollowsTestMode) {
    struct Case {
        bool useTestAds;
        std::string unit;
        std::string lastLine;
    } cases[] = {
        {true, SimpleAdMobManager::testBannerId, "배너 광고 로드 성공"},
        // Outside test mode the default banner unit is empty, which the stand-in refuses.
        {false, "", "배너 광고 로드 실패: Invalid request: no ad unit."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.useTestAds);
        // A new engine and an emptied log for each case keep the lines and services of the
        // previous case out of this one.
        NewEngine();
        log->Clear();
        SimpleAdMobManager* service = Start(c.useTestAds);
        service->LoadBannerAd();
        Settle();
        // The refused request is recorded as well, so the empty unit can be read back here even
        // though no ad came of it.
        EXPECT_EQ(AdService::loads().back().unitId, c.unit);
        EXPECT_EQ(GameLines().back(), c.lastLine);
    }
}

TEST_F(SimpleAdMobManagerToolsTest, AFailedBannerStaysAndIsShownInsteadOfLoadingAgain) {
    // Set before Start, so the outcome already applies to the requests made during startup.
    AdService::settings.outcome = AdOutcome::NoFill;
    SimpleAdMobManager* service = Start();
    service->LoadBannerAd();
    Settle();
    EXPECT_EQ(log->Messages(LogLevel::Error).back(), "배너 광고 로드 실패: No ad to serve.");
    std::shared_ptr<Banner> failed = service->bannerView();
    ASSERT_TRUE(failed);
    const size_t loads = Loads(AdFormat::Banner);
    const size_t mark = GameLines().size();
    // ShowBanner goes by whether a banner object exists, not by whether its load succeeded. The
    // failed banner therefore gets the ordinary show line, and the load count stays where it was.
    service->ShowBanner();
    Settle();
    EXPECT_EQ(LinesSince(mark), Lines{"배너 광고 표시"});
    EXPECT_EQ(service->bannerView(), failed);
    EXPECT_EQ(Loads(AdFormat::Banner), loads);  // no retry
}

TEST_F(SimpleAdMobManagerToolsTest, PrivacyOptionsFormOpensAndReportsOnlyItsFailure) {
    SimpleAdMobManager* service = Start();
    const size_t mark = GameLines().size();
    service->ShowPrivacyOptionsForm();
    Settle();
    EXPECT_EQ(ConsentInformation::screensOpen(), 1u);
    RunSeconds(3.1);
    Settle();
    EXPECT_EQ(ConsentInformation::screensOpen(), 0u);
    EXPECT_EQ(LinesSince(mark), Lines{});

    ConsentInformation::settings.outcome = ConsentOutcome::FormFailure;
    service->ShowPrivacyOptionsForm();
    Settle();
    // The mark still dates from before the first form, so this exact list covers both openings:
    // the successful one added nothing and the failed one a single line.
    EXPECT_EQ(LinesSince(mark),
              Lines{"개인정보 옵션 폼 에러: Code 1: The consent form could not be loaded."});
}

TEST_F(SimpleAdMobManagerToolsTest, ResetConsentForgetsTheStoredConsentAndChangesNothingElse) {
    ConsentInformation::settings.outcome = ConsentOutcome::NotRequired;
    SimpleAdMobManager* service = Start();
    ASSERT_TRUE(service->IsInterstitialReady());
    ASSERT_EQ(ConsentInformation::status(), ConsentStatus::NotRequired);
    const size_t mark = GameLines().size();
    // Counted before the reset, because startup may already have made consent updates; what
    // matters is that the reset adds none.
    const size_t updates = ConsentInformation::updates().size();
    EXPECT_TRUE(service->ResetConsent());
    Settle();
    EXPECT_EQ(LinesSince(mark), Lines{"동의 설정이 재설정되었습니다. 앱을 재시작하세요."});
    EXPECT_EQ(ConsentInformation::status(), ConsentStatus::Unknown);
    EXPECT_FALSE(std::filesystem::exists(dir / ConsentStore::fileName));
    EXPECT_EQ(ConsentInformation::updates().size(), updates);  // no consent step now
    EXPECT_TRUE(service->IsInterstitialReady());
}

TEST_F(SimpleAdMobManagerToolsTest, AFailedResetKeepsTheConsentAndGivesNoRestartHint) {
    ConsentInformation::settings.outcome = ConsentOutcome::NotRequired;
    SimpleAdMobManager* service = Start();
    const std::filesystem::path store = dir / ConsentStore::fileName;
    std::filesystem::remove(store);
    // A directory with content now stands at the path of the stored consent, so the removal is
    // refused. ResetConsent then returns false, leaves the status alone and omits the restart
    // line.
    std::filesystem::create_directories(store / "inside");  // not the game's file: it stays
    const size_t mark = GameLines().size();
    EXPECT_FALSE(service->ResetConsent());
    EXPECT_EQ(LinesSince(mark), Lines{});
    EXPECT_EQ(log->Messages(LogLevel::Error),
              std::vector<std::string>{"Consent: could not remove " + store.string() +
                                       ": it is a directory, not a stored consent"});
    EXPECT_EQ(ConsentInformation::status(), ConsentStatus::NotRequired);
    EXPECT_TRUE(std::filesystem::is_directory(store / "inside"));
}

TEST_F(SimpleAdMobManagerToolsTest, DestructionRemovesTheBannerAndReleasesTheInterstitial) {
    SimpleAdMobManager* service = Start();
    service->LoadBannerAd();
    Settle();
    std::shared_ptr<Banner> banner = service->bannerView();
    int runs = 0;
    // The interstitial is still showing when the object is destroyed, so the callback is waiting
    // at that moment.
    service->ShowInterstitialWithCallback([&] { ++runs; });  // shown: a continuation pending
    const size_t mark = GameLines().size();
    Object::Destroy(service->gameObject());
    Step();
    EXPECT_EQ(LinesSince(mark), Lines{"배너 광고 제거"});
    EXPECT_TRUE(banner->isDestroyed());
    // Time runs on well after the destruction, which gives a late continuation the chance to show
    // itself in the counter.
    RunSeconds(3.1);
    Settle();
    EXPECT_EQ(runs, 0);  // the pending continuation is not run
}

TEST_F(SimpleAdMobManagerToolsTest, ACopyThatDestroysItselfLogsNothingWhenItGoes) {
    Start();
    SceneManager::RegisterScene(
        "Second", [] { GameObject::Create("AdService")->AddComponent<SimpleAdMobManager>(); });
    const size_t mark = GameLines().size();
    // The second scene creates a service of its own next to the one from Start. Two frames leave
    // room for the load and for the copy to remove itself.
    SceneManager::LoadScene("Second");
    Step(2);
    EXPECT_EQ(LinesSince(mark), Lines{});
}

}  // namespace
