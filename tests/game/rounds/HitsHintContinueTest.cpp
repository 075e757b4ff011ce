/*
 * Drives the round manager directly through hits, hints, continuing with an ad and giving up, and
 * checks counters, icons, buttons and log lines. SetUp starts in the tutorial, so tests of regular
 * rounds go through ToRegularRound first. Verdicts and answers start a transition that ignores
 * further input, which is why tests step 40 frames before they go on.
 */
#include <gtest/gtest.h>

#include "game/GameFixture.h"

using namespace engine;

namespace {

class HitsHintContinueTest : public EngineFixture {
protected:
    void SetUp() override {
        LoadFixture([&] {
            scene = RoundScene::Build(1, 0, false);
            for (int i = 0; i < 2; ++i) {
                icons.push_back(GameObject::Create("Hp" + std::to_string(i)));
                scene.gm->hpIcons.push_back(icons.back());
            }
            lifeIcon = GameObject::Create("Life");
            hintButton = GameObject::Create("Hint");
            panel = GameObject::Create("Continue");
            scene.gm->lifeIcon = lifeIcon;
            scene.gm->hintButton = hintButton;
            scene.gm->continuePanel = panel;
        });
        Step();
    }
    // Leaves the tutorial once, by a right verdict and the wait for its transition; later calls
    // skip that part. It then sets the floor, drops the previous anomaly and starts the round by
    // hand, so a test can reach a floor without playing up to it.
    void ToRegularRound(int floor) {
        if (scene.gm->isTutorial) {
            scene.gm->PlayerJudgedNormal();
            Step(40);
        }
        scene.gm->currentFloor = floor;
        scene.gm->currentAnomaly = nullptr;
        scene.gm->StartRound();
    }
    RoundScene scene;
    std::vector<GameObject*> icons;
    GameObject* lifeIcon = nullptr;
    GameObject* hintButton = nullptr;
    GameObject* panel = nullptr;
};

TEST_F(HitsHintContinueTest, HitsHideIconsAndTheLastOneCountsAsWrongVerdict) {
    ToRegularRound(3);
    EXPECT_TRUE(icons[0]->activeSelf());
    EXPECT_TRUE(icons[1]->activeSelf());
    // Icons go out from the highest index down: with 1 hit point left, icon 0 stays and icon 1 is
    // hidden.
    scene.gm->OnPlayerHit();
    EXPECT_EQ(scene.gm->GetHp(), 1);
    EXPECT_TRUE(icons[0]->activeSelf());
    EXPECT_FALSE(icons[1]->activeSelf());
    // Cleared so that the first message afterwards is the one written by the losing hit, a wrong
    // answer with a running total of 1.
    log->Clear();
    scene.gm->OnPlayerHit();
    EXPECT_FALSE(icons[0]->activeSelf());
    EXPECT_EQ(log->Messages().front(), "❌ 오답 (누적 1회)");
    EXPECT_EQ(scene.gm->GetCurrentFloor(), 0);
    scene.gm->OnPlayerHit();  // ignored until the next round starts
    EXPECT_EQ(scene.gm->totalWrongCount, 1);
}

TEST_F(HitsHintContinueTest, MaxHpAboveIconCountShowsEveryIcon) {
    // Set before the round starts, which fills the hit points: 3 points with 2 icons must not
    // reach past the end of the icon list.
    scene.gm->maxHp = 3;
    ToRegularRound(1);
    EXPECT_TRUE(icons[0]->activeSelf());
    EXPECT_TRUE(icons[1]->activeSelf());
}

TEST_F(HitsHintContinueTest, HintOncePerRegularRoundFollowingTheVerdictFlag) {
    EXPECT_FALSE(hintButton->activeSelf());  // tutorial: no hint
    log->Clear();
    // Called although the button is hidden, so the manager itself has to refuse and log nothing.
    scene.gm->OnHintRequested();
    EXPECT_TRUE(log->entries.empty());

    ToRegularRound(2);
    EXPECT_TRUE(hintButton->activeSelf());
    log->Clear();
    scene.gm->OnHintRequested();
    // Starting the round decides whether there is an anomaly, so the expected text follows the
    // flag. The ad line has to come before the hint.
    std::string expected = scene.gm->hasAnomaly ? "[힌트] 뭔가 이상한 것 같습니다..."
                                                : "[힌트] 별다른 이상은 없어 보입니다...";
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"[광고] 보상형 광고", expected}));
    EXPECT_FALSE(hintButton->activeSelf());
    log->Clear();
    scene.gm->OnHintRequested();
    EXPECT_TRUE(log->entries.empty());

    ToRegularRound(2);
    EXPECT_TRUE(hintButton->activeSelf());
}

TEST_F(HitsHintContinueTest, LifeGrantedFromFloorFiveUntilUsedThenAfterReturnToZero) {
    // Floors 4 and 5 sit on either side of the limit: no life on the first, one on the second.
    ToRegularRound(4);
    EXPECT_EQ(scene.gm->GetLives(), 0);
    ToRegularRound(5);
    EXPECT_EQ(scene.gm->GetLives(), 1);
    EXPECT_TRUE(lifeIcon->activeSelf());

    scene.gm->OnContinueWithAd();
    EXPECT_EQ(scene.gm->GetLives(), 0);
    EXPECT_TRUE(scene.gm->lifeUsedThisCycle);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(scene.gm->GetCurrentFloor(), 5);  // the floor is kept
    // After the transition the game is still on floor 5, where a life would be granted if the flag
    // did not record that it had been used.
    Step(40);
    EXPECT_EQ(scene.gm->GetLives(), 0);  // no life again in this cycle
    ToRegularRound(6);
    EXPECT_EQ(scene.gm->GetLives(), 0);

    // Giving up returns to floor 0 and clears the flag, so reaching floor 5 again grants a new
    // life.
    scene.gm->OnGiveUp();
    EXPECT_EQ(scene.gm->GetCurrentFloor(), 0);
    EXPECT_FALSE(scene.gm->lifeUsedThisCycle);
    Step(40);
    ToRegularRound(5);
    EXPECT_EQ(scene.gm->GetLives(), 1);
}

TEST_F(HitsHintContinueTest, ContinueWithoutLifeGoesBelowZeroAndGiveUpCountsNothing) {
    ToRegularRound(2);
    scene.gm->OnContinueWithAd();
    EXPECT_EQ(scene.gm->GetLives(), -1);
    EXPECT_FALSE(lifeIcon->activeSelf());
    Step(40);
    log->Clear();
    scene.gm->OnGiveUp();
    EXPECT_EQ(scene.gm->totalWrongCount, 0);
    EXPECT_TRUE(log->entries.empty());
    scene.gm->OnGiveUp();  // a second answer while the transition runs is ignored
    scene.gm->OnContinueWithAd();
    // The count was -1 before giving up. Reading 0 now shows that giving up reset it and that the
    // ignored continue took nothing off.
    EXPECT_EQ(scene.gm->GetLives(), 0);
}

}  // namespace
