/*
 * Drives the round controller through its verdict calls and checks the floor, the sign, the counts
 * and the log lines that follow. Load builds a scene and steps once, which opens the tutorial
 * round. A verdict changes the floor and sign at once and starts a transition, and
 * FinishTransition steps until the next round is open, so verdict checks come before it and
 * next-round checks after it. The log is both a subject of the checks and the signal that a round
 * has started. The statistical tests skip the transition and call StartRound directly after
 * clearing the previous draw.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/Time.h"
#include "game/GameFixture.h"

using namespace engine;
using game::GameManager;

namespace {

class RoundControllerTest : public EngineFixture {
protected:
    // The two counts set how many entries the subtle and impact pools hold. The scene is assigned
    // inside the fixture callback, so its pointers are valid once the single step has run.
    void Load(int subtleCount, int impactCount, bool withFade = true) {
        LoadFixture([&] { scene = RoundScene::Build(subtleCount, impactCount, withFade); });
        Step();  // Start: no tutorial panel, so the tutorial round starts at once
    }
    // Plays the transition after a verdict until the next round's line is written and the fade
    // has gone, i.e. the controller is back in an open round.
    void FinishTransition() {
        // Entries up to here are ignored, otherwise the line of the round just judged would end
        // the wait at once. The log must therefore be cleared before this call and not while it
        // runs.
        const size_t before = log->entries.size();
        auto nextRoundOpen = [&] {
            bool logged = false;
            for (size_t i = before; i < log->entries.size(); ++i)
                logged = logged || log->entries[i].message.find("이상현상:") != std::string::npos;
            // The round line alone is not enough when a fade image exists: its object must be
            // inactive again too. Without a fade image the log line decides.
            return logged && !(scene.fade && scene.fade->gameObject()->activeSelf());
        };
        ASSERT_TRUE(driver.RunUntil(nextRoundOpen, 300)) << "the next round never opened";
    }
    // Judges the current regular round rightly or wrongly.
    void Judge(bool right) {
        // The anomaly door is chosen when both flags agree. Example: no anomaly and right = false
        // compare equal, so the anomaly door is taken in a normal round, which is wrong as asked.
        // The tutorial round is not judged this way, because either door leads on from it.
        bool anomaly = scene.gm->hasAnomaly;
        if (anomaly == right)
            scene.gm->PlayerJudgedAnomaly();
        else
            scene.gm->PlayerJudgedNormal();
    }
    RoundScene scene;
};

TEST_F(RoundControllerTest, TutorialRoundShowsB1AndEitherDoorLeadsToFloorZero) {
    for (bool normalDoor : {true, false}) {
        // Clearing before Load lets the next check demand the tutorial line as the whole log, also
        // in the second pass.
        log->Clear();
        Load(1, 0);
        EXPECT_EQ(log->Messages(), (std::vector<std::string>{"[B1층] 튜토리얼 - 이상현상 없음"}));
        EXPECT_EQ(scene.sign->text, "B1");
        EXPECT_TRUE(scene.gm->isTutorial);
        EXPECT_FALSE(scene.gm->HasAnomaly());

        log->Clear();
        if (normalDoor)
            scene.gm->PlayerJudgedNormal();
        else
            scene.gm->PlayerJudgedAnomaly();
        // Floor and sign are checked without a step in between, so they must change inside the
        // verdict call itself.
        EXPECT_EQ(scene.gm->GetCurrentFloor(), 0);
        EXPECT_EQ(scene.sign->text, "0");
        EXPECT_TRUE(log->entries.empty());  // no verdict line, no advertisement
        FinishTransition();
        EXPECT_EQ(scene.gm->totalWrongCount, 0);
        EXPECT_FALSE(scene.gm->isTutorial);
        ASSERT_FALSE(log->entries.empty());
        // rfind limited to position 0 is a prefix test: it returns 0 when the line starts with
        // this text and npos otherwise.
        EXPECT_EQ(log->entries.back().message.rfind("[0층] 이상현상: ", 0), 0u);
    }
}

TEST_F(RoundControllerTest, AnomalyChanceRisesLinearlyFromFloorOneToNine) {
    // From floor 1 to 9 each floor adds (50 - 40) / 8 = 1.25 points, so floor 5 gives 40 + 4 *
    // 1.25 = 45. Floor 0 shares the value of floor 1, a negative floor gives 0, and floors above 9
    // stay at 50.
    const std::map<int, float> percent = {{-1, 0},    {0, 40},     {1, 40}, {2, 41.25f},
                                          {3, 42.5f}, {4, 43.75f}, {5, 45}, {6, 46.25f},
                                          {7, 47.5f}, {8, 48.75f}, {9, 50}, {15, 50}};
    for (auto [floor, want] : percent)
        EXPECT_NEAR(GameManager::GetAnomalyChance(floor) * 100, want, 1e-4) << "floor " << floor;
}

TEST_F(RoundControllerTest, RegularRoundLogLineNamesFloorDrawAndRoundedChance) {
    Load(1, 0);
    scene.gm->currentFloor = 3;
    // At 42.5 % a round, forty draws practically ensure that both the True and the False form of
    // the line are checked.
    for (int i = 0; i < 40; ++i) {
        log->Clear();
        // StartRound is called without a transition before it, so the previous draw is cleared by
        // hand.
        scene.gm->currentAnomaly = nullptr;
        scene.gm->StartRound();
        // With a single pool entry an anomaly round can draw nothing else. In a normal round the
        // name is empty, which leaves two spaces before the percentage.
        std::string drawn = scene.gm->hasAnomaly ? "Subtle0 (TestAnomaly)" : "";
        auto lines = log->Messages();
        // 42.5 % rounds half away from zero.
        EXPECT_EQ(lines.back(),
                  "[3층] 이상현상: " + std::string(scene.gm->hasAnomaly ? "True" : "False") +
                      " : " + drawn + " (43%)");
    }
}

TEST_F(RoundControllerTest, RightAndWrongVerdictsMoveFloorSignAndCounts) {
    Load(2, 0);
    scene.gm->PlayerJudgedNormal();  // tutorial
    FinishTransition();

    // Cleared so that front() is the verdict line rather than a line of the round before.
    log->Clear();
    Judge(true);
    EXPECT_EQ(scene.gm->GetCurrentFloor(), 1);
    EXPECT_EQ(scene.sign->text, "1");
    EXPECT_EQ(log->Messages().front(), "✅ 정답! → 1층");
    FinishTransition();

    log->Clear();
    Judge(false);
    EXPECT_EQ(log->Messages().front(), "❌ 오답 (누적 1회)");
    EXPECT_EQ(scene.gm->totalWrongCount, 1);
    // Without an ad service the continuation runs at once: back to floor 0.
    EXPECT_EQ(scene.gm->GetCurrentFloor(), 0);
    EXPECT_EQ(scene.sign->text, "0");
    FinishTransition();
    // Checked again because the transition must not move the floor a second time.
    EXPECT_EQ(scene.gm->GetCurrentFloor(), 0);
}

TEST_F(RoundControllerTest, SecondVerdictBeforeNextRoundIsIgnored) {
    Load(1, 0);
    scene.gm->PlayerJudgedNormal();
    FinishTransition();
    Judge(true);
    // Both further verdicts fall into the running transition. If they counted, the second would
    // raise the floor to 2 and the third would reset it to 0 and add a wrong answer. After the
    // transition a verdict is accepted again.
    Judge(true);
    Judge(false);
    EXPECT_EQ(scene.gm->GetCurrentFloor(), 1);
    EXPECT_EQ(scene.gm->totalWrongCount, 0);
    FinishTransition();
    Judge(true);
    EXPECT_EQ(scene.gm->GetCurrentFloor(), 2);
}

TEST_F(RoundControllerTest, EachPoolEntryIsDrawnOnceBeforeAnyRepeatsAcrossWrongVerdicts) {
    Load(4, 0);
    scene.gm->PlayerJudgedNormal();
    FinishTransition();
    std::vector<TestAnomaly*> drawn;
    int resets = 0;
    // Eight draws are two full passes through a pool of four. Wrong verdicts keep the floor at 0,
    // where 40 % of 200 rounds gives about 80 anomaly rounds, far more than needed.
    for (int round = 0; round < 200 && drawn.size() < 8; ++round) {
        if (scene.gm->hasAnomaly)
            drawn.push_back(static_cast<TestAnomaly*>(scene.gm->currentAnomaly.Get()));
        // Reset lines are counted before the log is cleared, so each one is counted once.
        for (const auto& m : log->Messages())
            if (m == "[이상현상 풀 리셋] 4개 셔플 완료") ++resets;
        log->Clear();
        Judge(false);  // always wrong: floor 0, the bag survives
        FinishTransition();
    }
    ASSERT_EQ(drawn.size(), 8u);
    // A set of four out of four draws means no entry came twice within a pass. The same entry may
    // appear in both passes.
    EXPECT_EQ(std::set<TestAnomaly*>(drawn.begin(), drawn.begin() + 4).size(), 4u);
    EXPECT_EQ(std::set<TestAnomaly*>(drawn.begin() + 4, drawn.end()).size(), 4u);
    // Eight draws from four entries need two shuffles; the lower bound leaves room for a further
    // one.
    EXPECT_GE(resets, 2);
}

TEST_F(RoundControllerTest, EmptyPoolAnomalyRoundStillCountsAndAnomalyDoorIsRight) {
    Load(0, 0);
    scene.gm->PlayerJudgedNormal();
    FinishTransition();
    // At 40% a round, the seeded generator draws an anomaly round well within 20.
    for (int round = 0; round < 20 && !scene.gm->hasAnomaly; ++round) {
        Judge(true);
        FinishTransition();
    }
    ASSERT_TRUE(scene.gm->hasAnomaly) << "no anomaly round in 20";
    // The loop stops at the first anomaly round, and the count is already 1 although no object
    // could be drawn: the round is counted, not the object.
    EXPECT_EQ(scene.gm->GetFoundAnomalyCount(), 1);
    EXPECT_FALSE(scene.gm->currentAnomaly.IsSet());
    // The right verdicts above have raised the floor by an unknown number of rounds, so the last
    // check is relative to the floor read here.
    int floor = scene.gm->GetCurrentFloor();
    EXPECT_NE(log->Messages().back().find("이상현상: True :  ("), std::string::npos);
    scene.gm->PlayerJudgedAnomaly();
    EXPECT_EQ(scene.gm->GetCurrentFloor(), floor + 1);
}

TEST_F(RoundControllerTest, ImpactPoolOnlyFromStartFloorAndInAboutFortyPercentOfAnomalyRounds) {
    Load(1, 1);
    auto* impact = scene.impact[0];
    int impactDraws = 0, anomalyRounds = 0;
    // Below the start floor 200 rounds must pass without an impact draw. TryGet is used because
    // normal rounds may leave nothing drawn.
    for (int floor : {0, 1}) {
        scene.gm->currentFloor = floor;
        for (int i = 0; i < 100; ++i) {
            scene.gm->currentAnomaly = nullptr;
            scene.gm->StartRound();
            EXPECT_NE(scene.gm->currentAnomaly.TryGet(), impact);
        }
    }
    scene.gm->currentFloor = scene.gm->impactStartFloor;
    for (int i = 0; i < 1000; ++i) {
        scene.gm->currentAnomaly = nullptr;
        scene.gm->StartRound();
        // Normal rounds are left out, so the share is taken among anomaly rounds and does not
        // depend on the anomaly chance.
        if (!scene.gm->hasAnomaly) continue;
        ++anomalyRounds;
        if (scene.gm->currentAnomaly.TryGet() == impact) ++impactDraws;
    }
    double share = static_cast<double>(impactDraws) / anomalyRounds;
    // At least 40 % of 1000 rounds, about 400, have an anomaly. The standard deviation of the
    // share is then about 0.024, so the tolerance spans more than two of them.
    EXPECT_NEAR(share, 0.4, 0.06);
}

TEST_F(RoundControllerTest, TotalCountsPoolEntriesAndFoundMayExceedIt) {
    Load(2, 1);
    scene.gm->subtlePool.push_back(scene.subtle[0]);  // twice in one pool
    scene.gm->impactPool.push_back(nullptr);          // an empty entry counts too
    // Two and one entries from Load plus one added to each pool make 5: the total is the plain
    // number of entries, without regard to duplicates or null.
    EXPECT_EQ(scene.gm->GetTotalAnomalyCount(), 5);
}

TEST_F(RoundControllerTest, MissingFloorSignEndsTheStepWithAnErrorLine) {
    LoadFixture([&] {
        scene = RoundScene::Build(1, 0);
        // The reference is removed while the scene is being built, so the first step already meets
        // the missing sign.
        scene.gm->floorNumberText = nullptr;
    });
    Step();
    // The flag is set but the tutorial line is absent, which fixes the order: flag first, then the
    // sign, then the log line.
    EXPECT_TRUE(scene.gm->isTutorial);
    EXPECT_FALSE(log->Contains("[B1층] 튜토리얼 - 이상현상 없음"));
    ASSERT_EQ(log->Messages(LogLevel::Error).size(), 1u);
    EXPECT_NE(log->Messages(LogLevel::Error)[0].find("GameManager (GameManager)"),
              std::string::npos);
}

}  // namespace
