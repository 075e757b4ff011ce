// The real "GameScene", played through the scripted input: confirm the tutorial, walk the
// corridor to a door and press E there.
#include <gtest/gtest.h>

#include "Resource/Scripts/System/GameManager.h"
#include "Resource/Scripts/UI/TutorialUI.h"
#include "e2e/FixtureCorridor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "scenes/Corridor.h"
#include "scenes/Scenes.h"

using namespace engine;

namespace {

// Plays whole rounds of the real scene from a fixed random seed, using nothing but scripted
// walking and key presses. Each test loads the scene, confirms the tutorial, walks to a door, then
// waits for the floor number to change before checking position, sign or log.
class GameSceneTest : public E2eFixture {
protected:
    void LoadGameScene(uint32_t seed) {
        // Seeding comes before loading so that draws made while the scene starts up already follow
        // the seed.
        Random::InitState(seed);
        LoadRealGameScene();
    }
    // Walks straight ahead (or back) for the given seconds, then presses E a moment later.
    void WalkAndPress(float vertical, double seconds) {
        // The half second between stopping and pressing leaves the prompt time to settle on the
        // door. With seconds = 10.5, E falls at 11.0, inside the 12 seconds of frames the tests
        // allow.
        Input::SetBackend(std::make_unique<ScriptedInput>(InputScript()
                                                              .Hold("Vertical", vertical, 0)
                                                              .Hold("Vertical", 0, seconds)
                                                              .Press(KeyCode::E, seconds + 0.5)));
    }
};

TEST_F(GameSceneTest, WalksTheCorridorToTheEndDoorAndFloorZeroStarts) {
    LoadGameScene(1);
    ConfirmTutorial();
    EXPECT_EQ(gm->floorNumberText->text, "B1");
    WalkAndPress(1, 10.5);
    ASSERT_TRUE(Play([&] { return gm->GetCurrentFloor() == 0; }, 60 * 12));
    // The floor number changes before the respawn, so the player is still at the door here.
    EXPECT_GT(player->position().z, scenes::corridor::kEndZ - 2.5f)
        << "the player reached the end door";
    EXPECT_EQ(gm->floorNumberText->text, "0");
    RunToNextRound();
    // Searching with rfind from position 0 makes this a prefix test, leaving the anomaly part of
    // the message open.
    EXPECT_EQ(log->Messages().back().rfind("[0층] 이상현상: ", 0), 0u) << log->Messages().back();
    EXPECT_NEAR(player->position().z, scenes::corridor::kSpawn.z, 0.01f) << "respawned";
}

TEST_F(GameSceneTest, SeededAnomalyFloorJudgedRightAtTheReturnDoor) {
    LoadGameScene(7);
    ConfirmTutorial();
    WalkAndPress(1, 10.5);
    ASSERT_TRUE(Play([&] { return gm->GetCurrentFloor() == 0; }, 60 * 12));
    RunToNextRound();
    // Checked before walking back, because the return door is the right answer only on an anomaly
    // floor.
    ASSERT_TRUE(gm->HasAnomaly()) << "seed 7 rolls an anomaly on floor 0";
    WalkAndPress(-1, 2.0);
    ASSERT_TRUE(Play([&] { return gm->GetCurrentFloor() == 1; }, 60 * 4));
    EXPECT_TRUE(log->Contains("✅ 정답! → 1층"));
    EXPECT_LT(player->position().z, scenes::corridor::kStartZ + 2.5f) << "at the return door";
}

}  // namespace
