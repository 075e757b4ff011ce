// The main road through a fixture corridor, played through the scripted input only: walk to a
// door, press the prompt's button with its key, and let the round controller, the interstitial
// gate and the transition do the rest, up to the ending.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Resource/Scripts/System/GameManager.h"
#include "e2e/FixtureCorridor.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

using namespace engine;
using game::GameManager;

namespace {

class MainRoadTest : public E2eFixture, public ::testing::WithParamInterface<AdOutcome> {
protected:
    void SetUp() override {
        AdService::settings.outcome = GetParam();
        SceneManager::RegisterScene("EndingScene", [] { GameObject::Create("EndingMarker"); });
        LoadFixture([] { BuildFixtureCorridor({}); });
        gm = game::GameManager::Instance().Get();
        // Start-up: consent, SDK start and the first interstitial request have all reported.
        const char* lastStartupLine =
            GetParam() == AdOutcome::Fill ? "전면 광고 로드 성공" : "광고 재고 없음 - 정상";
        ASSERT_TRUE(Play([&] { return log->Contains(lastStartupLine); }, 6000));
        log->Clear();
    }

    // The round's line on floor: a normal round, or one of the fixture's two anomalies, with the
    // floor's chance (40% up to floor 1, then 1.25 points a floor).
    static ::testing::Matcher<std::string> RoundLine(int floor) {
        using ::testing::StrEq;
        static const std::map<int, std::string> chance = {{0, "40%"}, {1, "40%"}, {2, "41%"}};
        const std::string head = Format("[{0}층] 이상현상: ", floor);
        const std::string tail = " (" + chance.at(floor) + ")";
        return ::testing::AnyOf(StrEq(head + "False : " + tail),
                                StrEq(head + "True : Anomaly0 (TestAnomaly)" + tail),
                                StrEq(head + "True : Anomaly1 (TestAnomaly)" + tail));
    }
    // The lines the gate writes for one verdict that reaches it.
    std::vector<std::string> GateLines() const {
        if (GetParam() == AdOutcome::Fill)
            return {"전면 광고 표시", "전면 광고 닫힘", "전면 광고 로드 시작",
                    "전면 광고 로드 성공"};
        return {"전면 광고가 준비되지 않음", "전면 광고 로드 시작",
                "전면 광고 로드 실패: No ad to serve.", "광고 재고 없음 - 정상"};
    }
};

TEST_P(MainRoadTest, TutorialThenRightAndWrongFloorsToTheEnding) {
    std::vector<::testing::Matcher<std::string>> expected;

    UseDoor(true);  // tutorial: either door, no advertisement
    EXPECT_EQ(gm->GetCurrentFloor(), 0);
    EXPECT_EQ(gm->floorNumberText->text, "0");
    RunToNextRound();
    expected.push_back(RoundLine(0));

    struct Verdict {
        bool right;
        int floorAfter;
    };
    const Verdict plan[] = {{true, 1}, {false, 0}, {true, 1}, {true, 2}, {true, 3}};
    int wrongs = 0;
    for (const Verdict& s : plan) {
        Judge(s.right);
        if (s.right) {
            expected.push_back(Format("✅ 정답! → {0}층", s.floorAfter));
        } else {
            expected.push_back(Format("❌ 오답 (누적 {0}회)", ++wrongs));
        }
        if (s.floorAfter < gm->maxFloor) {
            RunToNextRound();
            EXPECT_EQ(gm->GetCurrentFloor(), s.floorAfter);
            EXPECT_EQ(gm->floorNumberText->text, std::to_string(s.floorAfter));
            for (const auto& line : GateLines()) expected.push_back(line);
            expected.push_back(RoundLine(s.floorAfter));
        } else {
            RunToNextRound();
        }
    }
    // The last right verdict plays the ending without an advertisement.
    EXPECT_EQ(SceneManager::GetActiveScene().name, "EndingScene");
    EXPECT_NE(GameObject::Find("EndingMarker"), nullptr);

    // Every line the game and the gate wrote, in order (pool resets aside).
    std::vector<std::string> got;
    for (const auto& e : log->entries)
        if (e.message.rfind("[이상현상 풀 리셋]", 0) != 0) got.push_back(e.message);
    EXPECT_THAT(got, ::testing::ElementsAreArray(expected));
}

INSTANTIATE_TEST_SUITE_P(AdStandIn, MainRoadTest,
                         ::testing::Values(AdOutcome::Fill, AdOutcome::NoFill),
                         [](const auto& tested) {
                             return tested.param == AdOutcome::Fill ? "Fills" : "NoFill";
                         });

}  // namespace
