#pragma once

#include <memory>
#include <string>

#include "Resource/Scripts/Anomaly/AnomalyBase.h"
#include "Resource/Scripts/System/GameManager.h"
#include "Resource/Scripts/UI/TutorialUI.h"
#include "e2e/FixtureCorridor.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "scenes/Corridor.h"
#include "scenes/Scenes.h"

// The real "GameScene" brought to a floor at impactStartFloor whose round draws one given
// impact anomaly from the impact pool: the tutorial is confirmed and judged at the return door,
// then, while the transition stands at black, the floor, the impact bag and the generator are
// set so that the next round rolls an anomaly and takes the impact pool.
class ImpactFloorFixture : public E2eFixture {
protected:
    void LoadGameScene() {
        LoadRealGameScene();
        ConfirmTutorial();
        Play([] { return false; }, 30);  // the panel fades out
    }

    // Leaves the tutorial by the return door and starts the impact floor with anomaly `name`.
    template <class T>
    T* StartImpactFloorWith(const std::string& name) {
        auto* anomaly = engine::GameObject::Find(name)->GetComponent<T>();
        EXPECT_NE(anomaly, nullptr) << name;
        JudgeAtReturnDoor();
        EXPECT_EQ(gm->GetCurrentFloor(), 0);
        EXPECT_TRUE(Play([&] { return gm->fadeImage->color.a >= 1; }, 120)) << "at black";
        gm->currentFloor = gm->impactStartFloor;
        gm->impactQueue = {anomaly};
        engine::Random::InitState(SeedForAnImpactRound(gm->impactStartFloor));
        RunToNextRound();
        EXPECT_TRUE(log->Contains(engine::Format(
            "[{0}층] 이상현상: True : {1} ({2:F0}%)", gm->impactStartFloor, anomaly->ToString(),
            game::GameManager::GetAnomalyChance(gm->impactStartFloor) * 100)))
            << log->Messages().back();
        EXPECT_TRUE(gm->currentAnomaly == anomaly);
        return anomaly;
    }

    // Walks back to the return door, presses E there and waits for the verdict.
    void JudgeAtReturnDoor() {
        int floor = gm->GetCurrentFloor();
        int wrong = gm->totalWrongCount;
        double seconds = (player->position().z - scenes::corridor::kStartZ) / 3.5 + 0.3;
        Script(engine::InputScript()
                   .Hold("Vertical", -1, 0)
                   .Hold("Vertical", 0, seconds)
                   .Press(engine::KeyCode::E, seconds + 0.4));
        ASSERT_TRUE(
            Play([&] { return gm->GetCurrentFloor() != floor || gm->totalWrongCount != wrong; },
                 static_cast<int>((seconds + 2) * 60)))
            << "no verdict at the return door";
    }

    // Walks ahead until done() holds; false when it never did within maxSeconds.
    bool WalkAheadUntil(const std::function<bool()>& done, double maxSeconds) {
        Script(engine::InputScript().Hold("Vertical", 1, 0));
        return Play(done, static_cast<int>(maxSeconds * 60));
    }
    void StandStill() { Script(engine::InputScript()); }

    // A seed whose first draw rolls an anomaly on the floor and whose second takes the impact
    // pool (at least 0.6).
    static uint32_t SeedForAnImpactRound(int floor) {
        for (uint32_t seed = 1; seed < 10000; ++seed) {
            engine::Random::InitState(seed);
            float roll = engine::Random::value();
            float impact = engine::Random::value();
            if (roll < game::GameManager::GetAnomalyChance(floor) && impact >= 0.6f) return seed;
        }
        ADD_FAILURE() << "no seed draws an impact round";
        return 1;
    }
};
