// The second ad manager: creation and single instance, the consent paths and the start path
// each takes, the request configuration, the consent tools, the application resume, and its
// interstitial and rewarded advertisements with their reports.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Resource/Scripts/Admob/AdMobManager.h"
#include "admob/AdFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingReferenceError.h"
#include "engine/core/SystemInfo.h"

using namespace engine;
using game::AdMobManager;

namespace {

using Lines = std::vector<std::string>;
// Start sets the interstitial unit only. The rewarded unit keeps its default, which the tests
// below expect to be "ca".
constexpr const char* kInterstitialUnit = "unit/interstitial";

class AdMobManagerTest : public AdFixture {
protected:
    // Runs configure inside the scene's build, right after the component is added, so flags and
    // subscriptions are in place before LoadFixture returns. The build captures this function's
    // locals by reference, so the "Fixture" scene must not be loaded again once Start has
    // returned. If the load fails, the result is null, because the ASSERT in LoadFixture leaves
    // only LoadFixture.
    AdMobManager* Start(std::function<void(AdMobManager&)> configure = nullptr) {
        AdMobManager* manager = nullptr;
        LoadFixture([&] {
            manager = GameObject::Create("AdMobManager")->AddComponent<AdMobManager>();
            manager->androidInterstitialId = kInterstitialUnit;
            if (configure) configure(*manager);
        });
        return manager;
    }
    // A started manager holding both advertisements (the update-failure path requests both).
    AdMobManager* StartHoldingBoth() {
        // Must be set before Start, since the consent step begins with the scene.
        ConsentInformation::settings.outcome = ConsentOutcome::UpdateFailure;
        AdMobManager* manager = Start();
        Settle();
        EXPECT_TRUE(manager->IsInterstitialAdReady());
        EXPECT_TRUE(manager->IsRewardedAdReady());
        return manager;
    }
    // Records the events of manager as lines in the log, so their order shows among its lines.
    void RecordEvents(AdMobManager& manager) {
        // These lines go to the same captured log as the manager's own and don't begin with
        // "Consent:", so GameLines keeps them.
        manager.OnRewardedAdComplete.Subscribe([] { Log::Info("event: complete"); });
        manager.OnRewardedAdFailed.Subscribe([] { Log::Info("event: failed"); });
        manager.OnInterstitialAdClosed.Subscribe([] {
            Log::Info(Format("event: interstitial closed (time scale {0}, audio paused {1})",
                             Time::timeScale, AudioListener::pause));
        });
        manager.OnCMPProcessComplete.Subscribe([] { Log::Info("event: consent processed"); });
    }
    // The two lines logged ahead of an interstitial request. A rewarded request has no such lines,
    // so expected logs add these once per interstitial load.
    static Lines RequestLines(const std::string& status) {
        return {"광고 요청 전 동의 상태: " + status,
                std::string("currentInterstitialId: ") + kInterstitialUnit};
    }
};

Lines Concat(std::initializer_list<Lines> parts) {
    Lines out;
    for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST_F(AdMobManagerTest, EachConsentPathLogsInOrderAndTakesItsStartPath) {
    // starts is 0 or 1 and serves several checks: the number of service starts, the number of
    // interstitial loads, and whether consent counts as processed and the interstitial as ready.
    struct Case {
        const char* name;
        ConsentOutcome outcome;
        std::optional<ConsentStatus> stored;
        Lines lines;
        int starts;
        size_t rewardedLoads;
        size_t configurations;
    } cases[] = {
        {"not required", ConsentOutcome::NotRequired, std::nullopt,
         Concat(
             {{"CMP 동의 처리 시작", "동의 상태: NotRequired", "CMP 처리 완료 - AdMob 초기화 시작",
               "event: consent processed", "AdMob 초기화 완료", "동의 상태: NotRequired"},
              RequestLines("NotRequired"),
              {"전면 광고 로드 성공"}}),
         1, 0, 0},
        {"update failed", ConsentOutcome::UpdateFailure, std::nullopt,
         Concat({{"CMP 동의 처리 시작",
                  "동의 정보 업데이트 실패: Code 2: Consent information could not be updated.",
                  "CMP 처리 완료 - AdMob 초기화 시작", "event: consent processed",
                  "AdMob 초기화 완료", "알 수 없는 동의 상태 - 기본 설정"},
                 RequestLines("Unknown"),
                 {"전면 광고 로드 성공", "리워드 광고 로드 성공"}}),
         1, 1, 1},
        {"form shown and dismissed", ConsentOutcome::Required, std::nullopt,
         Concat({{"CMP 동의 처리 시작", "동의 상태: Required", "CMP 처리 완료 - AdMob 초기화 시작",
                  "event: consent processed", "AdMob 초기화 완료", "동의 상태: Obtained"},
                 RequestLines("Obtained"),
                 {"전면 광고 로드 성공"}}),
         1, 0, 0},
        // Consent stored as obtained: the form loads but is not shown; the start runs at once.
        {"form loaded, not required", ConsentOutcome::Required, ConsentStatus::Obtained,
         Concat({{"CMP 동의 처리 시작", "동의 상태: Obtained", "CMP 처리 완료 - AdMob 초기화 시작",
                  "event: consent processed", "AdMob 초기화 완료", "동의 상태: Obtained"},
                 RequestLines("Obtained"),
                 {"전면 광고 로드 성공"}}),
         1, 0, 0},
        {"form failed to load",
         ConsentOutcome::FormFailure,
         std::nullopt,
         {"CMP 동의 처리 시작", "동의 상태: Required",
          "동의 폼 로드 실패: Code 1: The consent form could not be loaded."},
         0,
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters. The new engine resets the settings, so the outcome is chosen after
        // it. The log is cleared once the old engine is gone, and the directory is emptied so that
        // consent stored by the previous case can't leak into this one, before this case stores
        // its own.
        NewEngine();
        log->Clear();
        std::filesystem::remove_all(dir);
        if (c.stored) StoreConsent(*c.stored);
        ConsentInformation::settings.outcome = c.outcome;
        // Subscribing from configure, not after Start, makes sure the consent event can't be
        // missed.
        AdMobManager* manager = Start([this](AdMobManager& m) { RecordEvents(m); });
        Settle();
        // Settle returns while the form is still open, so the open screen can be counted here.
        // Obtained consent in the fourth case loads the form without opening it.
        const bool formShown = ConsentInformation::screensOpen() == 1;
        EXPECT_EQ(formShown, std::string(c.name) == "form shown and dismissed");
        RunSeconds(3.1);  // the stand-in's form closes by itself
        Settle();
        EXPECT_EQ(GameLines(), c.lines);
        EXPECT_EQ(AdService::startCount(), c.starts);
        EXPECT_EQ(Loads(AdFormat::Interstitial), static_cast<size_t>(c.starts));
        // Only the failed update expects a rewarded load and a configuration here; the other start
        // paths request just the interstitial.
        EXPECT_EQ(Loads(AdFormat::Rewarded), c.rewardedLoads);
        EXPECT_EQ(AdService::configurationsApplied().size(), c.configurations);
        EXPECT_EQ(manager->IsCMPProcessed(), c.starts == 1);
        EXPECT_EQ(manager->IsInterstitialAdReady(), c.starts == 1);
    }
}

TEST_F(AdMobManagerTest, ConsentProcessedIsSetWhenTheFailedUpdateStepReturns) {
    ConsentInformation::settings.outcome = ConsentOutcome::UpdateFailure;
    // Holds the service's start-up report back, so the checks fall between the end of the consent
    // step and the end of the ad start-up.
    AdService::settings.latency = std::chrono::milliseconds(500);  // start-up reports late
    bool processedWhenRaised = false;
    AdMobManager* manager = Start([&](AdMobManager& m) {
        // Reads the flag inside the handler, which shows that it is already set when the event is
        // raised, not just afterwards.
        m.OnCMPProcessComplete.Subscribe([&] { processedWhenRaised = m.IsCMPProcessed(); });
    });
    standins::PlayUntil(*driver,
                        [&] { return log->Contains("CMP 처리 완료 - AdMob 초기화 시작"); });
    EXPECT_TRUE(processedWhenRaised);
    EXPECT_TRUE(manager->IsCMPProcessed());
    // Shows that the flag didn't wait for the ad start-up, which hasn't reported yet.
    EXPECT_FALSE(log->Contains("AdMob 초기화 완료"));
}

TEST_F(AdMobManagerTest, RequestConfigurationFollowsTheConsentStatus) {
    struct Case {
        ConsentStatus stored;
        std::string line;
        bool flag;
    } cases[] = {
        {ConsentStatus::NotRequired, "동의 불필요 지역 - 일반 광고", true},
        {ConsentStatus::Required, "동의 필요하지만 미완료 - 제한된 광고", false},
        {ConsentStatus::Obtained, "개인맞춤 광고 허용", true},
        {ConsentStatus::Unknown, "알 수 없는 동의 상태 - 기본 설정", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Each status runs in both modes with a fresh engine, since the list of applied
        // configurations is checked by its exact length.
        for (bool testMode : {false, true}) {
            NewEngine();
            log->Clear();
            StoreConsent(c.stored);
            // The failed update leaves the stored status as it was, so all four statuses can reach
            // the configuration step. It is also the path that applies a configuration at all.
            ConsentInformation::settings.outcome = ConsentOutcome::UpdateFailure;
            Start([testMode](AdMobManager& m) { m.testMode = testMode; });
            Settle();
            EXPECT_TRUE(log->Contains(c.line));
            const auto& applied = AdService::configurationsApplied();
            // Test mode applies the flag on first; the consent-based value is applied after it.
            ASSERT_EQ(applied.size(), testMode ? 2u : 1u);
            if (testMode) {
                EXPECT_EQ(applied[0].publisherFirstPartyIdEnabled, true);
            }
            // With Required stored in test mode the entries are true, then false, so the last one
            // shows that the consent-based value wins over the test value.
            EXPECT_EQ(applied.back().publisherFirstPartyIdEnabled, c.flag);
        }
    }
}

TEST_F(AdMobManagerTest, TestModeChangesNothingOnTheOtherPathsAndNoUnit) {
    // This path applies no configuration without test mode, so an empty list shows that test mode
    // adds none here.
    ConsentInformation::settings.outcome = ConsentOutcome::NotRequired;
    AdMobManager* manager = Start([](AdMobManager& m) { m.testMode = true; });
    Settle();
    EXPECT_TRUE(AdService::configurationsApplied().empty());
    EXPECT_EQ(manager->currentInterstitialId(), kInterstitialUnit);
    EXPECT_EQ(manager->currentRewardedId(), "ca");
}

TEST_F(AdMobManagerTest, DebugModeCarriesTheEeaAndOneTestDeviceEvenWhenEmpty) {
    Start([](AdMobManager& m) { m.useCMPDebugMode = true; });
    ASSERT_EQ(ConsentInformation::updates().size(), 1u);
    const auto& debug = ConsentInformation::updates()[0].debugSettings;
    ASSERT_TRUE(debug);
    EXPECT_EQ(debug->debugGeography, DebugGeography::EEA);
    EXPECT_EQ(debug->testDeviceIds, Lines{""});
}

TEST_F(AdMobManagerTest, OneInstanceAcrossSceneLoads) {
    AdMobManager* first = Start();
    Settle();
    AdMobManager* second = nullptr;
    SceneManager::RegisterScene("Second", [&] {
        second = GameObject::Create("AdMobManager")->AddComponent<AdMobManager>();
    });
    SceneManager::LoadScene("Second");
    Step();
    Settle();
    // The pointer only proves that the second scene was built. It isn't dereferenced, because the
    // checks below expect the first manager's object to be the one that remains.
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(AdMobManager::Instance() == first);
    EXPECT_TRUE(first->gameObject()->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("AdMobManager"), first->gameObject());
    // Still one update and one start: the second manager neither asked for consent nor started the
    // service.
    EXPECT_EQ(ConsentInformation::updates().size(), 1u);
    EXPECT_EQ(AdService::startCount(), 1);

    // Once the instance's object is gone, the next manager takes its place and asks again.
    Object::Destroy(first->gameObject());
    // Runs a frame so that the destruction takes effect before the next manager looks for an
    // existing instance.
    Step();
    AdMobManager* third = nullptr;
    SceneManager::RegisterScene(
        "Third", [&] { third = GameObject::Create("AdMobManager")->AddComponent<AdMobManager>(); });
    SceneManager::LoadScene("Third");
    Step();
    EXPECT_TRUE(AdMobManager::Instance() == third);
    EXPECT_EQ(ConsentInformation::updates().size(), 2u);
}

TEST_F(AdMobManagerTest, ResetConsentRuntimeRunsTheConsentStepAgainKeepingTheAdvertisements) {
    AdMobManager* manager = Start();
    Settle();
    // Holding a shared pointer keeps the advertisement object alive, so isDestroyed can still be
    // asked after the manager has dropped it.
    std::shared_ptr<Interstitial> held = manager->heldInterstitial();
    ASSERT_TRUE(held);
    const size_t mark = GameLines().size();
    manager->ResetConsentRuntime();
    // These checks run before any further frame, so they show what the call itself does. The
    // interstitial is reported as not ready although it is still held, because readiness also
    // depends on consent being processed.
    EXPECT_FALSE(manager->IsCMPProcessed());
    EXPECT_FALSE(manager->IsInterstitialAdReady());
    EXPECT_EQ(manager->heldInterstitial(), held);
    EXPECT_EQ(LinesSince(mark),
              (Lines{"동의 설정 리셋 완료 - CMP 재처리 시작", "CMP 동의 처리 시작"}));
    Settle();
    EXPECT_TRUE(manager->IsCMPProcessed());
    EXPECT_TRUE(held->isDestroyed());  // replaced by the start path's request
    EXPECT_NE(manager->heldInterstitial(), held);
    // The repeated consent step goes through the whole start path, so the service is started a
    // second time.
    EXPECT_EQ(AdService::startCount(), 2);
}

TEST_F(AdMobManagerTest, ConsentToolsLogTheirLines) {
    AdMobManager* manager = Start();
    Settle();
    const size_t mark = GameLines().size();
    manager->ShowTestDeviceId();
    // Unlike ResetConsentRuntime, this clears the stored status but leaves the processed flag set
    // and starts no new consent step.
    manager->ResetConsent();
    EXPECT_EQ(LinesSince(mark),
              (Lines{"현재 기기의 테스트 ID: " + SystemInfo::deviceUniqueIdentifier(),
                     "UMP 테스트 기기 ID: 콘솔 로그에서 확인하세요",
                     "동의 설정이 재설정되었습니다. 게임을 재시작하세요."}));
    EXPECT_EQ(ConsentInformation::status(), ConsentStatus::Unknown);
    EXPECT_TRUE(manager->IsCMPProcessed());  // nothing else changes
}

// A directory at the consent file's path is not the game's to delete: nothing is reset, so
// neither command claims it was, and the consent step does not run again.
TEST_F(AdMobManagerTest, AFailedResetClaimsNothingAndRunsNoConsentStep) {
    struct Case {
        const char* what;
        void (AdMobManager::*reset)();
    } cases[] = {{"ResetConsent", &AdMobManager::ResetConsent},
                 {"ResetConsentRuntime", &AdMobManager::ResetConsentRuntime}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewEngine();
        AdMobManager* manager = Start();
        Settle();
        const std::filesystem::path store = dir / ConsentStore::fileName;
        // The file has to go first: create_directories can't make a directory where a regular file
        // already has that name.
        std::filesystem::remove_all(store);
        std::filesystem::create_directories(store);
        const ConsentStatus before = ConsentInformation::status();
        const size_t updates = ConsentInformation::updates().size();
        const size_t mark = GameLines().size();
        (manager->*c.reset)();
        // Gives a consent step that was started by mistake time to show up in the log and in the
        // update count.
        Settle();
        EXPECT_EQ(LinesSince(mark), Lines{});
        EXPECT_EQ(ConsentInformation::status(), before);
        EXPECT_EQ(ConsentInformation::updates().size(), updates);
        EXPECT_TRUE(manager->IsCMPProcessed());
        EXPECT_TRUE(std::filesystem::is_directory(store));
        // Clears the way for the next case, whose manager uses the same directory.
        std::filesystem::remove_all(store);
    }
}

TEST_F(AdMobManagerTest, ResumingTheApplicationLetsGameTimeRunWhateverStoppedIt) {
    Start();
    Time::timeScale = 0;  // a pause menu, the tutorial or the reward offer
    AudioListener::pause = true;
    // Going into the background changes neither value. Only the resume does, and it sets the time
    // scale to 1 whatever it was before, here 0.
    Engine::Current().SendApplicationPause(true);
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_TRUE(AudioListener::pause);
    Engine::Current().SendApplicationPause(false);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(AudioListener::pause);
}

TEST_F(AdMobManagerTest, InterstitialStopsPlayWhileOpenAndClosesInOrder) {
    AdMobManager* manager = StartHoldingBoth();
    // Subscribed after the start, so the consent event of the start path isn't among the recorded
    // lines.
    RecordEvents(*manager);
    std::shared_ptr<Interstitial> shown = manager->heldInterstitial();
    const size_t mark = GameLines().size();
    manager->ShowInterstitialAd();
    // Returns with the advertisement still open, so the next checks see play stopped and only the
    // first two lines logged.
    Settle();
    EXPECT_EQ(LinesSince(mark), (Lines{"전면 광고 열림", "전면 광고 수익: 1500 USD"}));
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_TRUE(AudioListener::pause);
    RunSeconds(3.1);
    Settle();
    // The event line reports a time scale of 1 and audio running: play is restored before the
    // handlers are called, and the replacement is requested only after them.
    EXPECT_EQ(LinesSince(mark),
              Concat({{"전면 광고 열림", "전면 광고 수익: 1500 USD", "전면 광고 닫힘",
                       "event: interstitial closed (time scale 1, audio paused False)"},
                      RequestLines("Unknown"),
                      {"전면 광고 로드 성공"}}));
    EXPECT_TRUE(shown->isDestroyed());
    EXPECT_TRUE(manager->IsInterstitialAdReady());
    EXPECT_FALSE(log->Contains("광고 수익 발생: 1500"));  // the rewarded log handlers only
}

TEST_F(AdMobManagerTest, InterstitialShowFailureRestoresPlayWithoutAnEvent) {
    AdMobManager* manager = StartHoldingBoth();
    RecordEvents(*manager);
    // Set after both advertisements have loaded, so it affects the show. The replacement still
    // loads, as the last expected line shows.
    AdService::settings.outcome = AdOutcome::ShowFailure;
    // Play is stopped beforehand, so the running time and audio expected below can only come from
    // the failure handling.
    Time::timeScale = 0;
    AudioListener::pause = true;
    const size_t mark = GameLines().size();
    manager->ShowInterstitialAd();
    Settle();
    // The whole list is compared, so a closed event raised by mistake would appear as an extra
    // line.
    EXPECT_EQ(LinesSince(mark), Concat({{"전면 광고 표시 실패: Code 0: The ad could not be shown."},
                                        RequestLines("Unknown"),
                                        {"전면 광고 로드 성공"}}));
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(AudioListener::pause);
}

TEST_F(AdMobManagerTest, InterstitialLoadFailureIsNotRetried) {
    AdService::settings.outcome = AdOutcome::LoadError;
    // This path requests no rewarded advertisement, so the single expected error can only be the
    // interstitial's.
    ConsentInformation::settings.outcome = ConsentOutcome::NotRequired;
    AdMobManager* manager = Start();
    Settle();
    EXPECT_EQ(log->Messages(LogLevel::Error),
              Lines{"전면 광고 로드 실패: Code 0: Internal error."});
    EXPECT_FALSE(manager->IsInterstitialAdReady());
    // Leaves time for a retry to happen; the load count must still be 1 afterwards.
    RunSeconds(1);
    Settle();
    EXPECT_EQ(Loads(AdFormat::Interstitial), 1u);
}

TEST_F(AdMobManagerTest, ShowingWithoutAnInterstitialEndsWithTheEnginesErrorLog) {
    ConsentInformation::settings.outcome = ConsentOutcome::FormFailure;  // nothing is started
    AdMobManager* manager = Start();
    Settle();
    // Counted first because the failed consent form may have logged errors of its own; only the
    // one added by the call matters.
    const size_t errors = log->Messages(LogLevel::Error).size();
    // The guard stands in for a button press: the error from showing with nothing held must end as
    // one more log entry and must not leave the call.
    RunGuarded(manager, "button", [&] { manager->ShowInterstitialAd(); });
    EXPECT_EQ(log->Messages(LogLevel::Error).size(), errors + 1);
    EXPECT_EQ(AdService::screensOpen(), 0u);
}

TEST_F(AdMobManagerTest, ARewardRaisesCompleteOnceAndPlayComesBackAsItWas) {
    // Both starting values are needed. With 1 alone, a handler that sets the scale to 1, as the
    // interstitial's does, would pass as well; 0 shows that the earlier value is put back.
    for (float before : {1.0f, 0.0f}) {
        SCOPED_TRACE(before);
        NewEngine();
        log->Clear();
        AdMobManager* manager = StartHoldingBoth();
        RecordEvents(*manager);
        // StartHoldingBoth has already made one rewarded request, so the count goes from 1 to 2
        // when the replacement is requested.
        const size_t rewardedLoads = Loads(AdFormat::Rewarded);
        Time::timeScale = before;
        AudioListener::pause = false;
        const size_t mark = GameLines().size();
        manager->ShowRewardedAd();
        Settle();
        EXPECT_EQ(Time::timeScale, 0);
        EXPECT_TRUE(AudioListener::pause);
        RunSeconds(3.1);
        Settle();
        // Complete is raised as soon as the reward arrives, ahead of the close line, and appears
        // once. The replacement is requested after the close.
        EXPECT_EQ(LinesSince(mark),
                  (Lines{"리워드 광고 열림", "광고 노출 기록됨", "광고 수익 발생: 1500",
                         "리워드 획득: coin, 10", "event: complete", "리워드 광고 닫힘",
                         "리워드 광고 로드 성공"}));
        EXPECT_EQ(Time::timeScale, before);
        EXPECT_FALSE(AudioListener::pause);
        EXPECT_EQ(Loads(AdFormat::Rewarded), rewardedLoads + 1);
    }
}

TEST_F(AdMobManagerTest, ARewardedAdClosedBeforeItsRewardRaisesFailedAfterTheClose) {
    AdMobManager* manager = StartHoldingBoth();
    RecordEvents(*manager);
    AdService::settings.outcome = AdOutcome::ClosedBeforeReward;
    const size_t mark = GameLines().size();
    manager->ShowRewardedAd();
    RunSeconds(3.1);
    Settle();
    // No reward line appears, and failed comes after the close line, since only the close settles
    // that no reward was earned. Complete, by contrast, is raised before it.
    EXPECT_EQ(LinesSince(mark),
              (Lines{"리워드 광고 열림", "광고 노출 기록됨", "광고 수익 발생: 1500",
                     "리워드 광고 닫힘", "event: failed", "리워드 광고 로드 성공"}));
}

TEST_F(AdMobManagerTest, ARewardedShowFailureRaisesFailedAndRequestsAgain) {
    AdMobManager* manager = StartHoldingBoth();
    RecordEvents(*manager);
    AdService::settings.outcome = AdOutcome::ShowFailure;
    // With play already stopped, a failure handler that forced the time scale to 1, as the
    // interstitial's does, would be noticed.
    Time::timeScale = 0;
    const size_t mark = GameLines().size();
    manager->ShowRewardedAd();
    Settle();
    EXPECT_EQ(LinesSince(mark), (Lines{"리워드 광고 표시 실패: Code 0: The ad could not be shown.",
                                       "event: failed", "리워드 광고 로드 성공"}));
    EXPECT_EQ(Time::timeScale, 0);  // the opened report never came: nothing to restore
}

TEST_F(AdMobManagerTest, ShowRewardedWithoutOneFailsInsideTheCallAndRequestsOne) {
    ConsentInformation::settings.outcome = ConsentOutcome::NotRequired;  // no rewarded request
    AdMobManager* manager = Start();
    Settle();
    RecordEvents(*manager);
    ASSERT_FALSE(manager->heldRewarded());
    const size_t mark = GameLines().size();
    manager->ShowRewardedAd();
    // Compared before any frame runs, so both the message and the failed event must come from
    // inside the call.
    EXPECT_EQ(LinesSince(mark), (Lines{"리워드 광고가 준비되지 않았습니다.", "event: failed"}));
    // The compared lines hold only text, so the level has to be looked up in the entries: being
    // unprepared is logged as information, not as an error.
    for (const auto& e : log->entries)
        if (e.message == "리워드 광고가 준비되지 않았습니다.") {
            EXPECT_EQ(e.level, LogLevel::Info);
        }
    // The start made no rewarded request, so this one comes from the show call. It is asserted
    // because back() below needs a non-empty list.
    ASSERT_EQ(Loads(AdFormat::Rewarded), 1u);
    const auto& request = AdService::loads().back();
    EXPECT_EQ(request.unitId, "ca");  // the default placeholder unit
    EXPECT_EQ(request.request.keywords, std::set<std::string>{AdMobManager::rewardedKeyword});
    Settle();
    EXPECT_TRUE(manager->IsRewardedAdReady());
}

TEST_F(AdMobManagerTest, AShowableRewardedAdIsShownEvenBeforeConsentIsProcessed) {
    AdMobManager* manager = StartHoldingBoth();
    AdService::settings.latency = std::chrono::milliseconds(300);
    manager->ResetConsentRuntime();
    // No frame runs between the reset and the show, so consent is still unprocessed and the answer
    // is false even though an advertisement is held. ShowRewardedAd goes by the held
    // advertisement, not by this answer.
    EXPECT_FALSE(manager->IsRewardedAdReady());
    manager->ShowRewardedAd();
    EXPECT_EQ(AdService::screensOpen(), 1u);
}

TEST_F(AdMobManagerTest, ALaterLoadOfTheSameKindReleasesTheOneItReplaces) {
    AdMobManager* manager = StartHoldingBoth();
    manager->LoadInterstitialAd();  // the first report comes fast
    // Applies to requests made from here on: the first was sent at the fast setting, so its report
    // arrives well before that of the second, which takes 300 ms.
    AdService::settings.latency = std::chrono::milliseconds(300);
    manager->LoadInterstitialAd();  // nothing held: no release, a second request in flight
    std::shared_ptr<Interstitial> first;
    // Stops as soon as the first report delivers an advertisement, while the second request is
    // still under way.
    standins::PlayUntil(*driver, [&] {
        first = manager->heldInterstitial();
        return first != nullptr;
    });
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->isDestroyed());
    // Lets the second report arrive. It replaces an advertisement that came in after its own
    // request, so the release has to happen on arrival and not only when a load is requested.
    Settle();
    EXPECT_NE(manager->heldInterstitial(), first);
    EXPECT_TRUE(first->isDestroyed());
}

TEST_F(AdMobManagerTest, DestructionReleasesBothAdvertisements) {
    AdMobManager* manager = StartHoldingBoth();
    // The test's own pointers keep both objects alive past the manager, so their state can be read
    // after it is gone.
    std::shared_ptr<Interstitial> interstitial = manager->heldInterstitial();
    std::shared_ptr<RewardedAd> rewarded = manager->heldRewarded();
    Object::Destroy(manager->gameObject());
    Step();
    EXPECT_TRUE(interstitial->isDestroyed());
    EXPECT_TRUE(rewarded->isDestroyed());
}

TEST(AdMobManagerEventTest, SubscribingFromOtherThreadsWhileRaisingLosesNoHandler) {
    game::AdEvent event;
    std::atomic<int> calls{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 50; ++i) {
                auto token = event.Subscribe([&] { ++calls; });
                // Odd rounds take their handler out again: each thread keeps 25 of its 50, so four
                // threads leave 100.
                if (i % 2) event.Unsubscribe(token);
            }
        });
    // Raises on this thread while the others are still changing the list.
    for (int i = 0; i < 200; ++i) event.Raise();
    // All threads must finish before the handlers are counted, and before event goes out of scope,
    // since they use it by reference.
    for (auto& t : threads) t.join();
    EXPECT_EQ(event.handlerCount(), 100u);
    // How many handlers ran during the overlap depends on timing, so the count restarts and one
    // quiet raise must give exactly 100.
    calls = 0;
    event.Raise();
    EXPECT_EQ(calls, 100);
}

TEST(AdMobManagerEventTest, HandlersRunInSubscriptionOrderAndAThrowingOneStopsNoOther) {
    game::AdEvent event;
    Lines ran;
    event.Subscribe([&] { ran.push_back("first"); });
    auto second = event.Subscribe([&] { ran.push_back("second"); });
    // Placed before the last handler on purpose: the exception must neither leave Raise nor keep
    // "last" from running.
    event.Subscribe([] { throw MissingReferenceError("gone"); });
    event.Subscribe([&] { ran.push_back("last"); });
    event.Raise();
    EXPECT_EQ(ran, (Lines{"first", "second", "last"}));
    // Removing a handler from the middle by its token must leave the others in place and in order.
    event.Unsubscribe(second);
    ran.clear();
    event.Raise();
    EXPECT_EQ(ran, (Lines{"first", "last"}));
}

}  // namespace
