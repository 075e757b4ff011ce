#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "Resource/Scripts/Admob/SimpleAdMobManager.h"
#include "StandIns.h"
#include "TestFiles.h"
#include "engine/ads/AdService.h"
#include "engine/consent/ConsentInformation.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SystemInfo.h"

using namespace engine;
using game::SimpleAdMobManager;
using namespace std::chrono_literals;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace {

// Declared ahead because the fixture's Settle() calls it, while its definition comes after the
// fixture.
void SettleRun(HeadlessDriver& run);

// A fresh consent store and a captured log; no engine of its own. Each engine made calls
// standins::UseFast(dir) once it exists.
class StandIns {
protected:
    StandIns() : log(std::make_shared<MemoryLogSink>()) {
        Log::AddSink(log);
        dir = testfiles::FreshDirectory("corridor-admob");
    }
    ~StandIns() {
        Log::RemoveSink(log);
        // The overload with an error code is used because an exception leaving a destructor would
        // end the whole test program.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // The service's own lines (the stand-ins' lines are left out).
    Lines ServiceLines() const {
        Lines out;
        // Only a line that begins with the prefix is dropped; one that has the same word further
        // on is kept.
        for (const auto& m : log->Messages())
            if (m.rfind("Consent:", 0) != 0) out.push_back(m);
        return out;
    }

    std::shared_ptr<MemoryLogSink> log;
    fs::path dir;
};

// Counts requests made, not advertisements loaded, so a request still in flight is included.
size_t InterstitialLoads() {
    size_t n = 0;
    for (const auto& l : AdService::loads())
        if (l.format == AdFormat::Interstitial) ++n;
    return n;
}

// Each case of these runs its own engine.
class SimpleAdMobManagerRuns : public ::testing::Test, protected StandIns {};

// StandIns is a base class, so it is built before the driver member and destroyed after it. The
// log therefore catches what the engine writes from its first moment, and the directory is deleted
// only once the engine is gone.
class SimpleAdMobManagerTest : public ::testing::Test, protected StandIns {
protected:
    SimpleAdMobManagerTest() {
        // A fixed seed, so that each run of a test meets the same random numbers.
        Random::InitState(12345);
        standins::UseFast(dir);
    }

    // A scene holding one ad service with the given settings.
    SimpleAdMobManager* Start(bool useTestAds = true, bool debugUMP = false) {
        // The service is returned without settling: its consent request is out, but no
        // interstitial has loaded yet. Tests that need one use StartReady().
        SimpleAdMobManager* service = nullptr;
        LoadFixture([&] {
            service = GameObject::Create("AdService")->AddComponent<SimpleAdMobManager>();
            service->useTestAds = useTestAds;
            service->debugUMP = debugUMP;
        });
        return service;
    }

    void Settle() { SettleRun(driver); }

    void Step(int frames = 1) { driver.Step(frames); }
    void LoadFixture(std::function<void()> build) {
        SceneManager::RegisterScene("Fixture", std::move(build));
        ASSERT_TRUE(driver.LoadScene("Fixture"));
    }
    // The lines written since mark.
    Lines LinesSince(size_t mark) const {
        // The clamp keeps a mark beyond the end valid. With mark 7 and only 5 lines, for example,
        // the range starts at the end and the result is empty.
        Lines all = ServiceLines();
        return Lines(all.begin() + static_cast<long>(std::min(mark, all.size())), all.end());
    }

    // A started service holding a loaded interstitial.
    SimpleAdMobManager* StartReady() {
        SimpleAdMobManager* service = Start();
        Settle();
        // EXPECT_TRUE and not ASSERT_TRUE, because the latter returns without a value and this
        // function has to return the service. On failure the whole log is printed.
        EXPECT_TRUE(service->IsInterstitialReady()) << ::testing::PrintToString(log->Messages());
        return service;
    }

    HeadlessDriver driver;
};

void SettleRun(HeadlessDriver& run) {
    // A failure here leaves only this function. The test goes on, and its later checks then fail
    // as well.
    ASSERT_TRUE(standins::Settle(run)) << "the stand-ins did not settle";
}

// The lines that follow the consent part, in order, whatever the consent outcome was.
const Lines kStarted = {"AdMob 초기화 시작", "AdMob 초기화 완료", "전면 광고 로드 시작",
                        "전면 광고 로드 성공"};

// The first list is taken by value, so the case's own list stays unchanged.
Lines Concat(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(SimpleAdMobManagerRuns, EveryConsentOutcomeStillStartsTheAdService) {
    struct Case {
        ConsentOutcome outcome;
        Lines consentLines;
    } cases[] = {
        {ConsentOutcome::NotRequired, {"UMP 동의 처리 시작", "동의 상태: NotRequired"}},
        {ConsentOutcome::Required, {"UMP 동의 처리 시작", "동의 상태: Required"}},
        {ConsentOutcome::UpdateFailure,
         {"UMP 동의 처리 시작",
          "UMP 업데이트 실패: Code 2: Consent information could not be updated."}},
        {ConsentOutcome::FormFailure,
         {"UMP 동의 처리 시작", "동의 상태: Required",
          "동의 폼 에러: Code 1: The consent form could not be loaded."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        // The log is compared as a whole below, and a stored consent answer could change what the
        // next engine asks. Both are cleared while no engine is running, since the block below
        // ends each one.
        log->Clear();
        fs::remove_all(dir);
        {
            HeadlessDriver run;
            standins::UseFast(dir);
            // Has to be set before the scene loads, because the service asks for consent as it
            // starts.
            ConsentInformation::settings.outcome = c.outcome;
            SceneManager::RegisterScene(
                "Ads", [] { GameObject::Create("AdService")->AddComponent<SimpleAdMobManager>(); });
            ASSERT_TRUE(run.LoadScene("Ads"));
            // The required form stays up for 3 s of real time before the start goes on.
            standins::PlayUntil(
                run, [&] { return log->Contains("전면 광고 로드 성공"); }, 600);
            // The full list is compared, so an extra line or a changed order fails too. For a
            // failed form, for example, three consent lines are followed by the four start lines.
            EXPECT_EQ(ServiceLines(), Concat(c.consentLines, kStarted));
            EXPECT_EQ(AdService::startCount(), 1);
        }
    }
}

TEST_F(SimpleAdMobManagerTest, DebugConsentModeLogsBeforeTheUpdateAndNamesThisDevice) {
    Start(true, true);
    // Nothing has settled, so the answer to the update is not in the log yet. That is how the test
    // shows that the debug line comes before it.
    EXPECT_EQ(ServiceLines(), (Lines{"UMP 동의 처리 시작", "UMP 디버그 모드 활성화"}));
    ASSERT_EQ(ConsentInformation::updates().size(), 1u);
    const auto& debug = ConsentInformation::updates()[0].debugSettings;
    ASSERT_TRUE(debug);
    EXPECT_EQ(debug->debugGeography, DebugGeography::EEA);
    EXPECT_EQ(debug->testDeviceIds, Lines{SystemInfo::deviceUniqueIdentifier()});
}

TEST_F(SimpleAdMobManagerTest, WithoutDebugModeTheRequestCarriesNothing) {
    Start(true, false);
    ASSERT_EQ(ConsentInformation::updates().size(), 1u);
    // The settings are absent altogether, not present and switched off.
    EXPECT_FALSE(ConsentInformation::updates()[0].debugSettings);
}

TEST_F(SimpleAdMobManagerRuns, TestModeUsesTheSampleUnitsWhateverTheSettingsHold) {
    struct Case {
        bool useTestAds;
        std::string banner, interstitial;
    } cases[] = {
        {true, SimpleAdMobManager::testBannerId, SimpleAdMobManager::testInterstitialId},
        {false, "my-banner", "my-interstitial"},
    };
    for (const Case& c : cases) {
        // Each case's engine ends with its pass through the loop, so the service pointer must not
        // be kept for the next one.
        HeadlessDriver run;
        standins::UseFast(dir);
        SimpleAdMobManager* service = nullptr;
        SceneManager::RegisterScene("Ads", [&] {
            service = GameObject::Create("AdService")->AddComponent<SimpleAdMobManager>();
            service->useTestAds = c.useTestAds;
            // The game's own units are set in both cases. In test mode they must be ignored, which
            // a test with empty settings could not show.
            service->androidBannerId = "my-banner";
            service->androidInterstitialId = "my-interstitial";
        });
        ASSERT_TRUE(run.LoadScene("Ads"));
        EXPECT_EQ(service->currentBannerId(), c.banner);
        EXPECT_EQ(service->currentInterstitialId(), c.interstitial);
        SettleRun(run);
        ASSERT_FALSE(AdService::loads().empty());
        // The first request is the interstitial of the start-up, so it shows that the chosen unit
        // really reaches the ad service.
        EXPECT_EQ(AdService::loads()[0].unitId, c.interstitial);
        EXPECT_TRUE(AdService::loads()[0].request.keywords.empty());
    }
}

TEST_F(SimpleAdMobManagerTest, NotReadyRunsTheContinuationInsideTheCallAndRequestsAgain) {
    SimpleAdMobManager* service = Start();
    // Start() does not settle, so the interstitial is not loaded at this point, which is the state
    // under test.
    EXPECT_FALSE(service->IsInterstitialReady());
    const size_t mark = ServiceLines().size();
    int runs = 0;
    service->ShowInterstitialWithCallback([&] {
        ++runs;
        Log::Info("continuation");
    });
    // The continuation has run before the call returned, so a caller is not held up when there is
    // nothing to show.
    EXPECT_EQ(runs, 1);
    // The order matters: the continuation runs before the new request goes out.
    EXPECT_EQ(LinesSince(mark),
              (Lines{"전면 광고가 준비되지 않음", "continuation", "전면 광고 로드 시작"}));
    EXPECT_EQ(log->Messages(LogLevel::Warning).back(), "전면 광고가 준비되지 않음");
    service->ShowInterstitialWithCallback(nullptr);  // no continuation is allowed
    // One request per call, even though the first is still open. The service does not hold back a
    // second one.
    EXPECT_EQ(InterstitialLoads(), 2u);  // both in flight: the start-up one is not loaded yet
    Settle();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(service->IsInterstitialReady());
    // The start-up's own request goes out while settling, so 2 + 1 = 3.
    EXPECT_EQ(InterstitialLoads(), 3u);
}

TEST_F(SimpleAdMobManagerTest, ReadyShowsAndRunsTheContinuationOnceAfterTheClose) {
    SimpleAdMobManager* service = StartReady();
    const size_t mark = ServiceLines().size();
    int runs = 0;
    service->ShowInterstitialWithCallback([&] {
        ++runs;
        Log::Info("continuation");
    });
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(LinesSince(mark), Lines{"전면 광고 표시"});
    EXPECT_EQ(AdService::screensOpen(), 1u);
    // 2.9 s and then 0.2 s make 3.1 s, on either side of the close at 3 s. The continuation must
    // wait for the close and not run when the advertisement opens.
    driver.RunSeconds(2.9);
    Settle();
    EXPECT_EQ(runs, 0);
    driver.RunSeconds(0.2);
    Settle();
    EXPECT_EQ(runs, 1);
    // The continuation runs after the close and before the next request, the same order as when
    // nothing was ready.
    EXPECT_EQ(LinesSince(mark), (Lines{"전면 광고 표시", "전면 광고 닫힘", "continuation",
                                       "전면 광고 로드 시작", "전면 광고 로드 성공"}));
    // More time passes to show that neither the close nor the newly loaded advertisement runs the
    // continuation again.
    driver.RunSeconds(5);
    Settle();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(service->IsInterstitialReady());
}

TEST_F(SimpleAdMobManagerTest, FailedShowRunsTheContinuationAndRequestsAgain) {
    // This outcome affects only the showing: StartReady() still gets its loaded advertisement.
    AdService::settings.outcome = AdOutcome::ShowFailure;
    SimpleAdMobManager* service = StartReady();
    const size_t mark = ServiceLines().size();
    int runs = 0;
    service->ShowInterstitialWithCallback([&] {
        ++runs;
        Log::Info("continuation");
    });
    // The failure is reported later, not inside the call, so the continuation has not run when the
    // call returns.
    EXPECT_EQ(runs, 0);
    Settle();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(LinesSince(mark),
              (Lines{"전면 광고 표시", "전면 광고 표시 실패: Code 0: The ad could not be shown.",
                     "continuation", "전면 광고 로드 시작", "전면 광고 로드 성공"}));
}

// A verdict's continuation waits for its advertisement; a pause menu's resume may call the gate
// again meanwhile. Nothing may be dropped: a dropped verdict continuation leaves the corridor
// stuck.
class SimpleAdMobManagerGateTest : public SimpleAdMobManagerTest,
                                   public ::testing::WithParamInterface<AdOutcome> {};

TEST_P(SimpleAdMobManagerGateTest, CallsWhileAnAdvertisementIsUpWaitAndAllRunInCallOrder) {
    AdService::settings.outcome = GetParam();
    SimpleAdMobManager* service = StartReady();
    const size_t mark = ServiceLines().size();
    // The start-up request is already counted, so the check below looks for an increase and not
    // for 0.
    const size_t loadsBefore = InterstitialLoads();
    Lines ran;
    service->ShowInterstitialWithCallback([&] { ran.push_back("verdict"); });
    service->ShowInterstitialWithCallback([&] { ran.push_back("resume"); });
    // An empty continuation in the middle of the waiting ones must neither end the queue nor cause
    // an error.
    service->ShowInterstitialWithCallback(nullptr);
    EXPECT_TRUE(ran.empty()) << "nothing runs while the advertisement is up";
    EXPECT_EQ(InterstitialLoads(), loadsBefore) << "no request while it is up";
    // Time enough for a second advertisement to load, were one requested; a shown one is still
    // up, so a further call waits too.
    Settle();
    Lines expected = {"verdict", "resume"};
    // Only a shown advertisement is still up after settling. With a show failure the waiting calls
    // have already run, and a further call would open the next advertisement instead of waiting.
    if (GetParam() == AdOutcome::Fill) {
        ASSERT_EQ(AdService::screensOpen(), 1u);
        service->ShowInterstitialWithCallback([&] { ran.push_back("second resume"); });
        EXPECT_TRUE(ran.empty());
        expected.push_back("second resume");
    }
    driver.RunSeconds(3.1);
    Settle();
    EXPECT_EQ(ran, expected);
    Lines lines = LinesSince(mark);
    // Four calls in the Fill case, or three after a failure, give one showing. None of the waiting
    // calls may take the path for an advertisement that is not ready, which would run its
    // continuation at once.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "전면 광고 표시"), 1) << "one advertisement";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "전면 광고가 준비되지 않음"), 0);
    EXPECT_EQ(AdService::screensOpen(), 0u);

    // The gate works as before once the advertisement is gone.
    ran.clear();
    ASSERT_TRUE(service->IsInterstitialReady());
    service->ShowInterstitialWithCallback([&] { ran.push_back("next verdict"); });
    EXPECT_TRUE(ran.empty());
    driver.RunSeconds(3.1);
    Settle();
    EXPECT_EQ(ran, Lines{"next verdict"});
}

// The two ways a showing ends: Fill closes after its time on the screen, ShowFailure ends with an
// error. The queue has to be emptied in both.
INSTANTIATE_TEST_SUITE_P(ClosedOrFailed, SimpleAdMobManagerGateTest,
                         ::testing::Values(AdOutcome::Fill, AdOutcome::ShowFailure));

TEST_F(SimpleAdMobManagerTest, ReadyWithoutAContinuationShowsAndGoesOn) {
    SimpleAdMobManager* service = StartReady();
    service->ShowInterstitialWithCallback(nullptr);
    driver.RunSeconds(3.1);
    Settle();
    EXPECT_TRUE(log->Contains("전면 광고 닫힘"));
    EXPECT_TRUE(service->IsInterstitialReady());
    // Calling an empty std::function throws, so an empty error log shows that the service tests
    // the continuation before it runs it.
    EXPECT_TRUE(log->Messages(LogLevel::Error).empty());
}

TEST_F(SimpleAdMobManagerTest, EveryReadyCallShowsWithoutALimit) {
    SimpleAdMobManager* service = StartReady();
    // Each round uses the advertisement loaded after the previous close, so the wait and the
    // Settle() are needed before the next call.
    for (int i = 0; i < 3; ++i) {
        const size_t mark = ServiceLines().size();
        service->ShowInterstitialWithCallback(nullptr);
        EXPECT_EQ(LinesSince(mark), Lines{"전면 광고 표시"});
        driver.RunSeconds(3.1);
        Settle();
    }
}

TEST_F(SimpleAdMobManagerRuns, LoadFailures) {
    struct Case {
        AdOutcome outcome;
        Lines lines;
    } cases[] = {
        {AdOutcome::NoFill,
         {"전면 광고 로드 시작", "전면 광고 로드 실패: No ad to serve.", "광고 재고 없음 - 정상"}},
        {AdOutcome::LoadError, {"전면 광고 로드 시작", "전면 광고 로드 실패: Internal error."}},
    };
    for (const Case& c : cases) {
        // The log outlives the engines, so the lines of the previous case are removed before the
        // next engine writes.
        log->Clear();
        HeadlessDriver run;
        standins::UseFast(dir);
        AdService::settings.outcome = c.outcome;
        SimpleAdMobManager* service = nullptr;
        SceneManager::RegisterScene(
            "Ads", [&] { service = GameObject::Create("A")->AddComponent<SimpleAdMobManager>(); });
        ASSERT_TRUE(run.LoadScene("Ads"));
        SettleRun(run);
        Lines all = ServiceLines();
        // Only the end of the log is compared, because the consent and start-up lines come first.
        // The lengths are 3 for no fill and 2 for a load error, and the clamp covers a log shorter
        // than that.
        Lines tail(all.end() - static_cast<long>(std::min(all.size(), c.lines.size())), all.end());
        EXPECT_EQ(tail, c.lines);
        EXPECT_FALSE(service->IsInterstitialReady());
        // One request in total: a failed load is left alone until something asks for an
        // interstitial again.
        EXPECT_EQ(InterstitialLoads(), 1u);  // no retry
    }
}

TEST_F(SimpleAdMobManagerTest, ASecondServiceDestroysItselfAndTheFirstLivesOn) {
    SimpleAdMobManager* first = nullptr;
    SimpleAdMobManager* second = nullptr;
    SceneManager::RegisterScene("Second", [&] {
        second = GameObject::Create("AdService")->AddComponent<SimpleAdMobManager>();
    });
    first = Start();
    Settle();
    // The first service survives this scene change, so the second one meets it while starting.
    SceneManager::LoadScene("Second");
    Step();
    // Only shows that the second service was created. Its object is destroyed soon after, so the
    // pointer is not followed.
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(SimpleAdMobManager::Instance() == first);
    EXPECT_TRUE(first->gameObject()->activeInHierarchy());
    Settle();
    // Both objects have the same name, so finding the first shows that the second one is gone.
    EXPECT_EQ(GameObject::Find("AdService"), first->gameObject());
    // Still one consent request and one start of the ad service: the second service gave up before
    // doing either.
    EXPECT_EQ(ConsentInformation::updates().size(), 1u);
    EXPECT_EQ(AdService::startCount(), 1);
    EXPECT_TRUE(first->IsInterstitialReady());
}

TEST_F(SimpleAdMobManagerRuns, EachEngineStartsWithoutAService) {
    {
        HeadlessDriver run;
        standins::UseFast(dir);
        SceneManager::RegisterScene(
            "Ads", [] { GameObject::Create("A")->AddComponent<SimpleAdMobManager>(); });
        ASSERT_TRUE(run.LoadScene("Ads"));
        EXPECT_TRUE(SimpleAdMobManager::Instance());
    }
    // The first engine ended with the block above, and its service with it. The static instance
    // must be cleared by then, or the new engine would see a service that no longer exists.
    HeadlessDriver next;
    EXPECT_FALSE(SimpleAdMobManager::Instance().IsSet());
}

}  // namespace
