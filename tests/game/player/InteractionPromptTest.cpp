/*
 * Places small usable boxes around a player and checks which one InteractionManager picks, how its
 * prompt fades and when a button press reaches the target. Load builds the player, the prompt and
 * the manager; Place adds targets afterwards, and the next Step lets the manager notice them. The
 * targets count label requests and uses, which tells the tests who was chosen without looking into
 * the manager.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "Resource/Scripts/System/InteractionManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using namespace engine;
using game::InteractionManager;

namespace {

// Used both as a layer index on the targets and as a bit in the manager's mask, 1 << 8 = 256. The
// two must agree or no target is found.
constexpr int kInteractableLayer = 8;

// A target that counts calls: labelAsks rises when the manager takes it up as the one to show,
// uses when a press gets through to it.
class Usable : public Behaviour, public game::IInteractable {
public:
    bool usable = true;
    std::string label = "Use";
    std::string desc = "a thing";
    int uses = 0;
    int labelAsks = 0;
    bool IsInteractable() override { return usable; }
    std::string GetLabel() override {
        ++labelAsks;
        return label;
    }
    std::string GetDescription() override { return desc; }
    void Interact() override { ++uses; }
};

class InteractionPromptTest : public EngineFixture {
protected:
    void Load(float fadeDuration = 0.2f, int mask = 1 << kInteractableLayer) {
        LoadFixture([=, this] {
            player = GameObject::Create("Player")->transform();
            GameObject* ui = GameObject::Create("Prompt");
            GameObject* buttonObject = GameObject::Create("Button", ui->transform());
            button = buttonObject->AddComponent<Button>();
            caption =
                GameObject::Create("Caption", buttonObject->transform())->AddComponent<Text>();
            desc = GameObject::Create("Desc", ui->transform())->AddComponent<Text>();
            manager = GameObject::Create("Interaction")->AddComponent<InteractionManager>();
            manager->player = player;
            manager->interactUI = ui;
            manager->interactButton = button;
            manager->interactLabel = caption;  // tested only: the label goes to the button caption
            manager->interactDesc = desc;
            manager->interactableLayer.value = mask;
            manager->fadeDuration = fadeDuration;
        });
        Step();
        // Load adds no CanvasGroup itself, so the group is looked up only after the first frame
        // has run. The first test asserts that it exists.
        group = manager->interactUI->GetComponent<CanvasGroup>();
    }
    // Boxes of 0.2 stay well apart at the distances used here: one at z = 1 spans 0.9 to 1.1.
    // Label and description are read when a target is taken up, so a test sets them before the
    // next Step.
    Usable* Place(const std::string& name, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(kInteractableLayer);
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
        return go->AddComponent<Usable>();
    }

    Transform* player = nullptr;
    Button* button = nullptr;
    Text* caption = nullptr;
    Text* desc = nullptr;
    InteractionManager* manager = nullptr;
    CanvasGroup* group = nullptr;
};

TEST_F(InteractionPromptTest, StartsHiddenAndFadesInWithNearestUsableClickableOnlyAtFadeEnd) {
    Load();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->interactable);
    // The far target is created first, so choosing by order instead of distance would pick the
    // wrong one.
    Usable* far = Place("Far", {0, 0, 2});
    Usable* near = Place("Near", {0, 0, 1});
    Step();
    EXPECT_EQ(caption->text, "Use");
    EXPECT_EQ(near->labelAsks, 1);
    EXPECT_EQ(far->labelAsks, 0);
    EXPECT_GT(group->alpha, 0);
    EXPECT_FALSE(group->interactable);
    // The Step above already started the fade, so this makes 13 frames, past the 12 that 0.2 s
    // needs. One further step is allowed before the button must accept presses.
    Step(12);  // 0.2 s
    EXPECT_FLOAT_EQ(group->alpha, 1);
    Step();
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts);
    button->Press();
    EXPECT_EQ(near->uses, 1);
    EXPECT_EQ(far->uses, 0);
    EXPECT_EQ(near->labelAsks, 1);  // same target: not asked again
}

TEST_F(InteractionPromptTest, EqualDistanceKeepsTheFirstListed) {
    Load();
    Usable* first = Place("First", {1, 0, 0});
    // Both stand exactly 1 from the player, so a later target must be strictly nearer to replace
    // an earlier one.
    Usable* second = Place("Second", {-1, 0, 0});
    Step();
    EXPECT_EQ(first->labelAsks, 1);
    EXPECT_EQ(second->labelAsks, 0);
}

TEST_F(InteractionPromptTest, UnusableTargetFadesPromptOutAndClearsTarget) {
    Load(0);
    Usable* thing = Place("Thing", {0, 0, 1});
    Step();
    EXPECT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->interactable);
    thing->usable = false;
    Step();
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->interactable);
    // The object still exists and could still count a use, so 0 shows that the manager has let go
    // of it.
    button->Press();
    EXPECT_EQ(thing->uses, 0);
}

TEST_F(InteractionPromptTest, EmptyLayerMaskNeverShowsAnything) {
    Load(0.2f, 0);
    Place("Thing", {0, 0, 1});
    // 20 frames would be more than enough for a full fade of 12.
    Step(20);
    EXPECT_EQ(group->alpha, 0);
}

TEST_F(InteractionPromptTest, SwitchingTargetsChangesTextsAtOnceAndFadesFromCurrentAlpha) {
    Load();
    Usable* a = Place("A", {0, 0, 1});
    a->desc = "first";
    Step(4);
    float partway = group->alpha;
    // The last check means something only while the prompt is half faded, so the test stops here
    // if it is not.
    ASSERT_GT(partway, 0);
    ASSERT_LT(partway, 1);
    Usable* b = Place("B", {0, 0, 0.5f});
    b->label = "Other";
    b->desc = "second";
    Step();
    EXPECT_EQ(caption->text, "Other");
    EXPECT_EQ(desc->text, "second");
    // A fade that began again from zero would have covered just one frame and lie below the value
    // reached after four.
    EXPECT_GT(group->alpha, partway);
}

TEST_F(InteractionPromptTest, FadeStandsStillAtTimeScaleZero) {
    Load();
    Place("Thing", {0, 0, 1});
    Step(3);
    float alpha = group->alpha;
    Time::timeScale = 0;
    // 30 frames are 0.5 s, more than twice the fade, so an alpha driven by unscaled time would
    // have reached 1.
    Step(30);
    EXPECT_FLOAT_EQ(group->alpha, alpha);
    Time::timeScale = 1;
    Step(30);
    EXPECT_FLOAT_EQ(group->alpha, 1);
}

TEST_F(InteractionPromptTest, ShowUIFromAnObjectFadesInWithoutTarget) {
    Load(0);
    // With a fade of 0 the prompt is fully shown before ShowUI returns; no Step is needed.
    manager->ShowUI("Close", "moved");
    EXPECT_EQ(caption->text, "Close");
    EXPECT_EQ(group->alpha, 1);
    button->Press();  // no target: nothing happens
}

TEST_F(InteractionPromptTest, DestroyedTargetIsNeverUsed) {
    Load(0);
    Usable* thing = Place("Thing", {0, 0, 1});
    Step();
    Object::Destroy(thing->gameObject());
    Step();
    // The destroyed target is not read again; the check relies on the error log instead of its
    // counter.
    button->Press();
    EXPECT_TRUE(log->Messages(LogLevel::Error).empty());
}

}  // namespace
