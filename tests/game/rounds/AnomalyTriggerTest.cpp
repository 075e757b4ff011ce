/*
 * Calls OnTriggerEnter directly on two volumes that share one target anomaly and checks when the
 * target is started and when a volume marks itself as fired. The target has to be armed before an
 * entry, and a successful start disarms it, so the order of Arm and entry decides each result.
 */
#include <gtest/gtest.h>

#include "Resource/Scripts/Anomaly/AnomalyTrigger.h"
#include "engine/physics/BoxCollider.h"
#include "game/GameFixture.h"

using namespace engine;
using game::AnomalyTrigger;

namespace {

// Entries are sent straight to the volume: what the physics delivers is tested with the engine.
class AnomalyTriggerTest : public EngineFixture {
protected:
    // Both volumes get a plain collider before the AnomalyTrigger, which needs one at creation.
    // isTrigger is not set here, so the first test can credit it to the component.
    void SetUp() override {
        LoadFixture([&] {
            target = GameObject::Create("Target")->AddComponent<TestAnomaly>();
            for (int i = 0; i < 2; ++i) {
                GameObject* v = GameObject::Create("Volume" + std::to_string(i));
                v->AddComponent<BoxCollider>();
                volumes[i] = v->AddComponent<AnomalyTrigger>();
                volumes[i]->targetAnomaly = target;
            }
            GameObject* p = GameObject::Create("Player");
            p->SetTag("Player");
            player = p->AddComponent<BoxCollider>();
            prop = GameObject::Create("Prop")->AddComponent<BoxCollider>();
        });
    }
    TestAnomaly* target = nullptr;
    AnomalyTrigger* volumes[2] = {};
    Collider* player = nullptr;
    Collider* prop = nullptr;
};

TEST_F(AnomalyTriggerTest, CreationMakesItsColliderATrigger) {
    EXPECT_TRUE(volumes[0]->GetComponent<Collider>()->isTrigger);
}

TEST_F(AnomalyTriggerTest, StartsArmedTargetOnceAndOnlyForThePlayer) {
    target->Arm();
    // The prop enters while the target is armed, so only its missing tag can hold the start back.
    volumes[0]->OnTriggerEnter(*prop);
    EXPECT_EQ(target->activations, 0);
    volumes[0]->OnTriggerEnter(*player);
    EXPECT_EQ(target->activations, 1);
    EXPECT_TRUE(target->isActive);
    EXPECT_FALSE(target->isArmed);
    EXPECT_TRUE(volumes[0]->firedThisRound);
    // The second volume finds the target no longer armed and stays unmarked.
    volumes[1]->OnTriggerEnter(*player);
    EXPECT_EQ(target->activations, 1);
    EXPECT_FALSE(volumes[1]->firedThisRound);
}

TEST_F(AnomalyTriggerTest, UnarmedTargetNeverFiresAndLeavesNoMark) {
    volumes[0]->OnTriggerEnter(*player);
    EXPECT_EQ(target->activations, 0);
    EXPECT_FALSE(volumes[0]->firedThisRound);
}

TEST_F(AnomalyTriggerTest, OneShotFalseStillNeedsAnArmedTarget) {
    volumes[0]->oneShot = false;
    target->Arm();
    volumes[0]->OnTriggerEnter(*player);
    target->Arm();
    volumes[0]->OnTriggerEnter(*player);
    EXPECT_EQ(target->activations, 2);
    // No Arm comes before this third entry, so the count stays at 2 even though the volume may
    // fire repeatedly.
    volumes[0]->OnTriggerEnter(*player);
    EXPECT_EQ(target->activations, 2);
}

TEST_F(AnomalyTriggerTest, DestroyedTargetCountsAsUnset) {
    // Arming first leaves the destruction as the only reason why the volume stays unmarked.
    target->Arm();
    Object::Destroy(target->gameObject());
    volumes[0]->OnTriggerEnter(*player);
    EXPECT_FALSE(volumes[0]->firedThisRound);
}

TEST_F(AnomalyTriggerTest, VolumeWithoutColliderLogsAtCreation) {
    GameObject::Create("Bare")->AddComponent<AnomalyTrigger>();
    // No Step follows, so the error comes from adding the component. The count of one also shows
    // that the volumes from SetUp logged none.
    EXPECT_EQ(log->Messages(LogLevel::Error).size(), 1u);
}

}  // namespace
