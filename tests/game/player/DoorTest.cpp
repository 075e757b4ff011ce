/*
 * Checks two kinds of doors: judgement doors, which hand a verdict to the round controller, and a
 * hinged door, which turns a pivot over time. The judgement tests press a door and read the
 * resulting floor from the controller. The hinged tests build a door on a pivot, press it, and
 * step through the turn while comparing the pivot with the rotation saved before the press. That
 * saved rotation has to be taken before Interact, because the turn is measured from it.
 */
#include <gtest/gtest.h>

#include "Resource/Scripts/System/Interactable/Door2.h"
#include "Resource/Scripts/System/Interactable/DoorAnomaly.h"
#include "Resource/Scripts/System/Interactable/DoorNormal.h"
#include "Resource/Scripts/System/InteractionManager.h"
#include "engine/core/Time.h"
#include "game/GameFixture.h"

using namespace engine;
using game::Door2;

namespace {

class JudgementDoorTest : public EngineFixture {};

TEST_F(JudgementDoorTest, DoorsSubmitTheirVerdictOnEveryPressWhateverTheirLabel) {
    RoundScene scene;
    game::DoorNormal* normal = nullptr;
    game::DoorAnomaly* anomaly = nullptr;
    LoadFixture([&] {
        scene = RoundScene::Build(1, 0, false);
        normal = GameObject::Create("EndDoor")->AddComponent<game::DoorNormal>();
        anomaly = GameObject::Create("ReturnDoor")->AddComponent<game::DoorAnomaly>();
        // The changed label proves that the verdict comes from the kind of door and not from the
        // text shown on it.
        anomaly->label = "Something";
    });
    Step();
    EXPECT_EQ(normal->GetLabel(), "No Anomaly");
    EXPECT_EQ(normal->GetDescription(), "정상인 것 같다");
    EXPECT_EQ(anomaly->GetDescription(), "이상한 것 같다...");
    EXPECT_TRUE(normal->IsInteractable());
    anomaly->Interact();  // tutorial: either door leads to floor 0
    EXPECT_EQ(scene.gm->GetCurrentFloor(), 0);
    Step(40);
    // Set after the 40 frames so that it overrides whatever the new floor came up with. The
    // anomaly door is then the right answer, and the floor goes from 0 to 1.
    scene.gm->hasAnomaly = true;
    anomaly->Interact();
    EXPECT_EQ(scene.gm->GetCurrentFloor(), 1);
}

TEST_F(JudgementDoorTest, WithoutRoundControllerUseIsAnErrorLine) {
    game::DoorNormal* normal = nullptr;
    LoadFixture([&] { normal = GameObject::Create("EndDoor")->AddComponent<game::DoorNormal>(); });
    Step();
    // Called directly, the missing controller reaches the caller as an exception; there is no
    // engine boundary around this call to turn it into a log line.
    EXPECT_THROW(normal->Interact(), MissingReferenceError);
}

class HingedDoorTest : public EngineFixture {
protected:
    void Load(float animDuration = 0.5f, float openAngle = 90) {
        LoadFixture([=, this] {
            GameObject* root = GameObject::Create("Door");
            pivot = GameObject::Create("Pivot", root->transform())->transform();
            // The closed pose is deliberately not the identity. A door that set an absolute angle
            // instead of turning relative to its closed pose would end at -90 degrees instead of
            // 30 - 90 = -60.
            pivot->SetLocalRotation(Quaternion::Euler(0, 30, 0));
            door = root->AddComponent<Door2>();
            door->doorPivot = pivot;
            door->animDuration = animDuration;
            door->openAngle = openAngle;
        });
        Step();
    }
    Transform* pivot = nullptr;
    Door2* door = nullptr;
};

TEST_F(HingedDoorTest, OpensWithEasedTurnOfNegativeAngleAndIsOfferedOnlyClosed) {
    Load();
    EXPECT_EQ(door->GetLabel(), "Open");
    EXPECT_EQ(door->GetDescription(), "");
    EXPECT_TRUE(door->IsInteractable());
    Quaternion closed = pivot->localRotation();
    door->Interact();
    door->Interact();  // ignored: the turn is under way
    EXPECT_FALSE(door->IsInteractable());
    // Smoothstep: the first frame moves less than a linear turn would.
    EXPECT_LT(Quaternion::Angle(closed, pivot->localRotation()), 90.0f / 30);
    // The turn takes 0.5 s, or 30 frames, so 40 frames run past its end.
    Step(40);
    EXPECT_TRUE(door->IsOpen());
    EXPECT_FALSE(door->IsInteractable());
    Quaternion expected = closed * Quaternion::Euler(0, -90, 0);
    EXPECT_LT(Quaternion::Angle(pivot->localRotation(), expected), 0.01f);
    // The label changes to the closing word even though an open door is not offered for use.
    EXPECT_EQ(door->GetLabel(), "Close");
}

TEST_F(HingedDoorTest, ResetDuringOpeningClosesAtOnceAndDoorIsOfferedAgain) {
    Load();
    Quaternion closed = pivot->localRotation();
    door->Interact();
    // 10 of the 30 frames leave the door partway, so the reset has both a running turn and a moved
    // pivot to undo.
    Step(10);
    door->ResetDoor();
    EXPECT_FALSE(door->IsAnimating());
    EXPECT_FALSE(door->IsOpen());
    EXPECT_TRUE(door->IsInteractable());
    // Exact equality, without a tolerance: the reset puts the closed rotation back as it was
    // instead of turning the pivot backwards.
    EXPECT_EQ(pivot->localRotation(), closed);
    Step(40);
    EXPECT_EQ(pivot->localRotation(), closed);  // the stopped turn never resumes
}

TEST_F(HingedDoorTest, ZeroDurationOpensInsideTheCall) {
    // The pivot turns by the negated openAngle, so -90 here must end at +90. No frame is stepped
    // after the press: with no duration the door is open when Interact returns.
    Load(0, -90);
    Quaternion closed = pivot->localRotation();
    door->Interact();
    EXPECT_TRUE(door->IsOpen());
    EXPECT_LT(Quaternion::Angle(pivot->localRotation(), closed * Quaternion::Euler(0, 90, 0)),
              0.01f);
}

TEST_F(HingedDoorTest, TurnStandsStillAtTimeScaleZero) {
    Load();
    door->Interact();
    Step(5);
    Quaternion partway = pivot->localRotation();
    Time::timeScale = 0;
    // 60 frames are twice the full turn, so a turn that ignored the time scale would have
    // finished.
    Step(60);
    EXPECT_EQ(pivot->localRotation(), partway);
    EXPECT_TRUE(door->IsAnimating());
}

}  // namespace
