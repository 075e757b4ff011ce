/*
 * Follows the transition between two rounds frame by frame: fade to black, resets behind the black
 * screen, a wait, the fade back and the start of the next round. Load adds a player and a spawn
 * point to the round scene and steps into the tutorial round. Each test then gives a verdict and
 * either counts steps itself or uses RunToNextRound, which watches the log. Durations are checked
 * as frame counts at 60 frames a second. The last test covers the right verdict on the last floor,
 * which loads the ending scene instead of a new round.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/GameFixture.h"

using namespace engine;
using game::AnomalyTriggerType;

namespace {

class TransitionTest : public EngineFixture {
protected:
    void Load(int subtleCount) {
        LoadFixture([&] {
            scene = RoundScene::Build(subtleCount, 0);
            spawn = GameObject::Create("Spawn")->transform();
            // The spawn gets a position and a turn of its own, so a reset player can be told from
            // one left where it was created.
            spawn->SetPosition({0, 1, -5});
            spawn->SetRotation(Quaternion::Euler(0, 180, 0));
            player = GameObject::Create("Player")->transform();
            scene.gm->player = player;
            scene.gm->playerSpawn = spawn;
        });
        Step();
    }
    // Steps until the controller logs its next round start; returns the frames it took.
    int RunToNextRound() {
        // Older entries are skipped, so the line of the current round does not end the count.
        size_t before = log->entries.size();
        for (int frames = 1; frames < 1000; ++frames) {
            Step();
            for (size_t i = before; i < log->entries.size(); ++i)
                if (log->entries[i].message.find("이상현상:") != std::string::npos) return frames;
        }
        // No frame count can be -1, so a range check on the result fails when no round starts
        // within 999 steps.
        return -1;
    }
    RoundScene scene;
    Transform* spawn = nullptr;
    Transform* player = nullptr;
};

TEST_F(TransitionTest, FadesToBlackResetsWaitsFadesBackThenStartsRound) {
    Load(1);
    scene.subtle[0]->triggerType = AnomalyTriggerType::OnTrigger;
    player->SetPosition({3, 1, 20});
    scene.gm->PlayerJudgedNormal();  // tutorial: the transition starts at once

    // The first step already moved by one frame's time; the object is switched on.
    EXPECT_TRUE(scene.fade->gameObject()->activeSelf());
    // One frame of a 0.8 s fade is 0.01667 / 0.8, about 0.021.
    EXPECT_NEAR(scene.fade->color.a, (1.0f / 60) / 0.8f, 1e-4);
    EXPECT_EQ(scene.fade->color.r, 0);

    float previous = scene.fade->color.a;
    int framesToBlack = 0;
    // The bound ends the loop if the fade stalls; the count check below then fails.
    while (scene.fade->color.a < 1.0f && framesToBlack < 200) {
        Step();
        ++framesToBlack;
        EXPECT_GE(scene.fade->color.a, previous);
        previous = scene.fade->color.a;
    }
    // 0.8 s are 48 frames. The verdict call has already advanced the fade by one of them, which
    // the tolerance covers.
    EXPECT_NEAR(framesToBlack, 48, 1);
    EXPECT_FLOAT_EQ(scene.fade->color.a, 1.0f);

    Step(2);  // resets happen in the frame after black
    EXPECT_EQ(player->position(), spawn->position());
    // The angle between the rotations is compared because a quaternion and its negative describe
    // the same rotation.
    EXPECT_LT(Quaternion::Angle(player->rotation(), spawn->rotation()), 0.01f);

    int frames = RunToNextRound();
    // 0.3 s at black and 0.8 s back: about 66 frames.
    EXPECT_NEAR(frames, 66, 3);
    EXPECT_FLOAT_EQ(scene.fade->color.a, 0.0f);
    EXPECT_FALSE(scene.fade->gameObject()->activeSelf());
}

TEST_F(TransitionTest, ArmedAnomalyNeverTriggeredIsDeactivatedBehindTheBlackScreen) {
    Load(1);
    scene.subtle[0]->triggerType = AnomalyTriggerType::OnTrigger;
    scene.gm->PlayerJudgedNormal();
    RunToNextRound();
    // At 40% a round, the seeded generator draws an anomaly round well within 20.
    for (int round = 0; round < 20 && !scene.gm->hasAnomaly; ++round) {
        // The loop runs while the round has no anomaly, so the normal door is the right one here.
        scene.gm->PlayerJudgedNormal();
        RunToNextRound();
    }
    ASSERT_TRUE(scene.gm->hasAnomaly) << "no anomaly round in 20";
    TestAnomaly* a = scene.subtle[0];
    // An OnTrigger anomaly is armed when its round starts but not activated, and the following
    // verdict must not activate it either.
    EXPECT_TRUE(a->isArmed);
    EXPECT_EQ(a->activations, 0);
    scene.gm->PlayerJudgedAnomaly();
    RunToNextRound();
    EXPECT_EQ(a->activations, 0);
    EXPECT_EQ(a->deactivations, 1);
    // An alpha of 1 at the moment of deactivation shows that the change happened while the screen
    // was fully black.
    EXPECT_FLOAT_EQ(a->fadeAlphaAtDeactivate, 1.0f);
    EXPECT_TRUE(a->flagsClearedAtDeactivate);
}

TEST_F(TransitionTest, FadeToZeroStartsFromCurrentAlphaAndTakesWholeDuration) {
    Load(0);
    scene.gm->fadeDuration = 0.5f;
    scene.fade->gameObject()->SetActive(true);
    scene.fade->color = Color(1, 1, 1, 0.4f);
    scene.gm->PlayerJudgedNormal();  // Fade(1) from 0.4
    // The remaining 0.6 is spread over the whole 0.5 s: 0.4 + 0.6 / 30 = 0.42. A fade from 0 would
    // give about 0.033, and one at a constant rate about 0.433.
    EXPECT_NEAR(scene.fade->color.a, 0.4f + 0.6f * (1.0f / 60) / 0.5f, 1e-4);
}

TEST_F(TransitionTest, WithoutFadeImageTransitionIsOnlyTheWait) {
    LoadFixture([&] { scene = RoundScene::Build(0, 0, false); });
    Step();
    scene.gm->PlayerJudgedNormal();
    // The 0.3 s wait alone is 18 frames.
    EXPECT_NEAR(RunToNextRound(), 18, 1);
}

TEST_F(TransitionTest, RightVerdictOnLastFloorLoadsEndingSceneWithoutClosingScreen) {
    SceneManager::RegisterScene("EndingScene", [] { GameObject::Create("EndingMarker"); });
    Load(0);
    scene.gm->PlayerJudgedNormal();
    RunToNextRound();
    scene.gm->currentFloor = scene.gm->maxFloor - 1;
    // Whatever was drawn is overridden, so the normal door is certainly right and leads to the
    // last floor.
    scene.gm->hasAnomaly = false;
    log->Clear();
    scene.gm->PlayerJudgedNormal();
    ASSERT_EQ(scene.gm->GetCurrentFloor(), scene.gm->maxFloor);
    EXPECT_EQ(log->Messages().front(), "✅ 정답! → 9층");
    EXPECT_EQ(scene.sign->text, "9");
    // The fade to black starts within the verdict's frame.
    EXPECT_GT(scene.fade->color.a, 0);
    scene.gm->PlayerJudgedNormal();  // ignored after the ending has begun
    EXPECT_EQ(scene.gm->GetCurrentFloor(), scene.gm->maxFloor);
    // One second is longer than the 0.8 s fade, so the scene change has taken place by then.
    Step(60);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "EndingScene");
    EXPECT_NE(GameObject::Find("EndingMarker"), nullptr);
}

}  // namespace
