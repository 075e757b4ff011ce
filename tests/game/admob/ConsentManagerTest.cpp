// The stand-alone consent runner: once per run of the game, its lines per outcome, its debug
// settings, and no advertising.
#include <gtest/gtest.h>

#include "Resource/Scripts/Admob/ConsentManager.h"
#include "admob/AdFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SystemInfo.h"

using namespace engine;
using game::ConsentManager;

namespace {

class ConsentManagerTest : public AdFixture {
protected:
    // The setting is changed inside the scene build, because the start step already sends the
    // consent request.
    ConsentManager* Start(bool useDebugMode = true) {
        ConsentManager* runner = nullptr;
        LoadFixture([&] {
            runner = GameObject::Create("ConsentManager")->AddComponent<ConsentManager>();
            runner->useDebugMode = useDebugMode;
        });
        Step();  // the start step
        return runner;
    }
};

// The closing line is expected after failures too: an error is logged, and the run still counts as
// finished.
TEST_F(ConsentManagerTest, EachOutcomeEndsTheRunWithoutAdvertising) {
    struct Case {
        ConsentOutcome outcome;
        Lines lines;
    } cases[] = {
        {ConsentOutcome::NotRequired,
         {"동의 상태: NotRequired", "CMP 처리 완료 - 동의 상태 저장됨"}},
        {ConsentOutcome::Required, {"동의 상태: Required", "CMP 처리 완료 - 동의 상태 저장됨"}},
        {ConsentOutcome::UpdateFailure,
         {"동의 정보 업데이트 실패: Code 2: Consent information could not be updated.",
          "CMP 처리 완료 - 동의 상태 저장됨"}},
        {ConsentOutcome::FormFailure,
         {"동의 상태: Required", "동의 폼 표시 실패: Code 1: The consent form could not be loaded.",
          "CMP 처리 완료 - 동의 상태 저장됨"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        // Three things are cleared for each case: the engine with its once-per-run flag, the
        // captured log and the consent store on disk. Otherwise an earlier case could decide the
        // next one's lines.
        NewEngine();
        log->Clear();
        std::filesystem::remove_all(dir);
        ConsentInformation::settings.outcome = c.outcome;
        Start(false);
        Settle();
        // Only the Required outcome has a form on the screen here; for the others this time passes
        // without effect.
        RunSeconds(3.1);  // a required form closes by itself
        Settle();
        EXPECT_EQ(GameLines(), c.lines);
        EXPECT_TRUE(ConsentManager::hasRunConsent());
        EXPECT_EQ(AdService::startCount(), 0);
        EXPECT_TRUE(AdService::loads().empty());
    }
}

TEST_F(ConsentManagerTest, DefaultDebugModeAsksForTheEeaWithOneEmptyTestDevice) {
    ConsentManager* runner = Start();
    EXPECT_TRUE(runner->useDebugMode);
    // There has been no Settle(), so the answer is still open. The request itself is already
    // recorded, which is why it can be examined now.
    EXPECT_EQ(GameLines(), Lines{});  // the request writes no line
    ASSERT_EQ(ConsentInformation::updates().size(), 1u);
    const auto& debug = ConsentInformation::updates()[0].debugSettings;
    ASSERT_TRUE(debug);
    EXPECT_EQ(debug->debugGeography, DebugGeography::EEA);
    EXPECT_EQ(debug->testDeviceIds, Lines{""});
}

TEST_F(ConsentManagerTest, RunsOncePerRunOfTheGame) {
    ConsentManager* first = Start();
    // The request is out, but the flag is set only when the run finishes, so it is still false
    // here.
    EXPECT_FALSE(ConsentManager::hasRunConsent());
    Settle();
    ASSERT_TRUE(ConsentManager::hasRunConsent());
    ConsentManager* copy = nullptr;
    SceneManager::RegisterScene("Again", [&] {
        copy = GameObject::Create("ConsentManager")->AddComponent<ConsentManager>();
    });
    SceneManager::LoadScene("Again");
    Step();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(first->gameObject()->activeInHierarchy());  // the first stays across the load
    // Both objects carry the same name, so finding the first one shows that the copy's object is
    // gone. The copy pointer is therefore only compared with null and not followed.
    EXPECT_EQ(GameObject::Find("ConsentManager"), first->gameObject());
    Settle();
    // The count stays at 1 after settling, so the copy did not send a delayed request either.
    EXPECT_EQ(ConsentInformation::updates().size(), 1u);

    // A new run of the game (a new engine) asks again.
    NewEngine();
    EXPECT_FALSE(ConsentManager::hasRunConsent());
}

TEST_F(ConsentManagerTest, RunnersCreatedBeforeAnyRunFinishedEachRun) {
    LoadFixture([] {
        GameObject::Create("A")->AddComponent<ConsentManager>();
        GameObject::Create("B")->AddComponent<ConsentManager>();
    });
    Step();
    Settle();
    // Neither runner sees the flag set at its start, because it is raised at the end of a run.
    // Both ask, which gives 2 requests, unlike the copy created after a finished run.
    EXPECT_EQ(ConsentInformation::updates().size(), 2u);
}

TEST_F(ConsentManagerTest, EditorCommandsLogTheirLines) {
    ConsentManager* runner = Start();
    Settle();
    const size_t mark = GameLines().size();
    runner->ShowTestDeviceId();
    runner->ResetConsent();
    EXPECT_EQ(LinesSince(mark),
              (Lines{"현재 기기의 테스트 ID: " + SystemInfo::deviceUniqueIdentifier(),
                     "UMP 테스트 기기 ID: 콘솔 로그에서 확인하세요",
                     "동의 설정이 재설정되었습니다. 게임을 재시작하세요."}));
    // The reset also clears the status in memory, not just what is stored.
    EXPECT_EQ(ConsentInformation::status(), ConsentStatus::Unknown);
}

TEST_F(ConsentManagerTest, AFailedResetClaimsNothing) {
    ConsentManager* runner = Start();
    Settle();
    const std::filesystem::path store = dir / ConsentStore::fileName;
    std::filesystem::remove_all(store);
    // A directory in the place of the store file makes the deletion fail, without depending on
    // file permissions.
    std::filesystem::create_directories(store);  // not the game's file: it stays
    const ConsentStatus before = ConsentInformation::status();
    const size_t mark = GameLines().size();
    runner->ResetConsent();
    // The success line must appear only after a deletion that worked, and the status in memory
    // must stay in step with the store.
    EXPECT_EQ(LinesSince(mark), Lines{});
    EXPECT_EQ(ConsentInformation::status(), before);
    EXPECT_TRUE(std::filesystem::is_directory(store));
}

}  // namespace
