#include <gtest/gtest.h>

#include <vector>

#include "Resource/Scripts/System/InteractableAnomalyBase.h"
#include "game/GameFixture.h"

using namespace engine;

namespace {

// A prop that records the variant each examination showed.
class RecordingProp : public game::InteractableAnomalyBase {
public:
    std::vector<bool> shown;

protected:
    void OnInteract(bool isAnomaly) override { shown.push_back(isAnomaly); }
};

class PropTest : public EngineFixture {};

// Once examined, a prop is no longer offered and a second use shows nothing, until the round
// transition resets it.
TEST_F(PropTest, ExaminedOncePerRoundAndOfferedAgainAfterReset) {
    RoundScene scene;
    RecordingProp* prop = nullptr;
    LoadFixture([&] {
        scene = RoundScene::Build(1, 0, false);
        prop = GameObject::Create("Prop")->AddComponent<RecordingProp>();
    });
    Step();
    scene.gm->hasAnomaly = true;
    ASSERT_TRUE(prop->IsInteractable());
    prop->Interact();
    EXPECT_FALSE(prop->IsInteractable());
    prop->Interact();
    EXPECT_EQ(prop->shown, (std::vector<bool>{true}));

    prop->ResetInteractable();
    scene.gm->hasAnomaly = false;
    EXPECT_TRUE(prop->IsInteractable());
    prop->Interact();
    EXPECT_EQ(prop->shown, (std::vector<bool>{true, false}));
    EXPECT_FALSE(prop->IsInteractable());
}

}  // namespace
