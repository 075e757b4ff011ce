// Anomalies that show, hide, replace, swap or sneak up on objects.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "EngineFixture.h"
#include "Resource/Scripts/Anomaly/ExampleAnomalies.h"
#include "Resource/Scripts/Subtle/anomaly/SubtleAnomaly_Appear.h"
#include "Resource/Scripts/Subtle/anomaly/SubtleAnomaly_BehindYou.h"
#include "Resource/Scripts/Subtle/anomaly/SubtleAnomaly_Disappear.h"
#include "Resource/Scripts/Subtle/anomaly/SubtleAnomaly_Replace.h"
#include "Resource/Scripts/Subtle/anomaly/SubtleAnomaly_Swap.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

// Calls Activate from an engine step, as a trigger volume does, so a throw meets the error
// boundary instead of the test; counts the frames that run afterwards.
class ActivateInUpdate : public Behaviour {
public:
    Ref<game::AnomalyBase> target;
    bool pending = true;
    int framesAfter = 0;
    void Update() override {
        if (!pending) {
            ++framesAfter;
            return;
        }
        // Cleared before the call, because a throw from Activate leaves Update at once. Cleared
        // afterwards, it would stay true, the activation would be repeated every frame and
        // framesAfter would stay 0.
        pending = false;
        target->Activate();
    }
};

// Show and hide anomalies share one shape: which of two objects is shown in the normal state,
// after the activation and after the deactivation.
struct ShowHideCase {
    // Does two jobs: its prefix picks the anomaly class in SetUp, and the whole name becomes part
    // of the test name.
    std::string name;
    bool targetShownNormally;
    bool replacementShownNormally;
    // When false, the object still exists in the scene but the anomaly's reference to it stays
    // empty. The tests can then check that the unreferenced object is left alone.
    bool withTarget;
    bool withReplacement;
};

void PrintTo(const ShowHideCase& c, std::ostream* os) {
    *os << c.name;
}

class ShowHideTest : public EngineFixture, public ::testing::WithParamInterface<ShowHideCase> {
protected:
    void SetUp() override {
        const ShowHideCase& c = GetParam();
        LoadFixture([&] {
            target = GameObject::Create("Target");
            replacement = GameObject::Create("Replacement");
            target->SetActive(c.targetShownNormally);
            replacement->SetActive(c.replacementShownNormally);
            GameObject* holder = GameObject::Create("Anomaly");
            Ref<GameObject> t = c.withTarget ? Ref<GameObject>(target) : nullptr;
            Ref<GameObject> r = c.withReplacement ? Ref<GameObject>(replacement) : nullptr;
            // The prefix decides the class, so AppearWithoutTarget lands here too. NpcAppear does
            // not begin with Appear and reaches the last branch, as would any name with an unknown
            // prefix.
            if (c.name.starts_with("Appear")) {
                auto* a = holder->AddComponent<game::SubtleAnomaly_Appear>();
                a->targetObject = t;
                anomaly = a;
            } else if (c.name.starts_with("Disappear")) {
                auto* a = holder->AddComponent<game::SubtleAnomaly_Disappear>();
                a->targetObject = t;
                anomaly = a;
            } else if (c.name.starts_with("Replace")) {
                auto* a = holder->AddComponent<game::SubtleAnomaly_Replace>();
                a->targetObject = t;
                a->replacementObject = r;
                anomaly = a;
            } else {
                auto* a = holder->AddComponent<game::NpcAppearAnomaly>();
                a->npcObject = t;
                anomaly = a;
            }
        });
        Step();
    }
    // Checks both objects every time, including the one the anomaly does not refer to, which must
    // keep its state.
    void ExpectShown(bool targetShown, bool replacementShown, const char* when) {
        EXPECT_EQ(target->activeSelf(), targetShown) << when;
        EXPECT_EQ(replacement->activeSelf(), replacementShown) << when;
    }
    GameObject* target = nullptr;
    GameObject* replacement = nullptr;
    game::AnomalyBase* anomaly = nullptr;
};

TEST_P(ShowHideTest, ActivationChangesAndDeactivationRestoresTheNormalState) {
    const ShowHideCase& c = GetParam();
    const bool t0 = c.targetShownNormally, r0 = c.replacementShownNormally;
    // Armed only, then the transition's deactivation: the normal state, which it already had.
    anomaly->Arm();
    // Deactivate has to set the normal state and not invert the current one: nothing was activated
    // here, so inverting would show or hide the wrong object.
    anomaly->Deactivate();
    ExpectShown(t0, r0, "armed only, deactivated");

    anomaly->Activate();
    // An object changes only if it is referenced. For ReplaceWithOnlyTheTarget the target goes
    // from shown to hidden, while the replacement stays hidden.
    ExpectShown(c.withTarget ? !t0 : t0, c.withReplacement ? !r0 : r0, "active");
    anomaly->Deactivate();
    ExpectShown(t0, r0, "deactivated");
    anomaly->Deactivate();
    ExpectShown(t0, r0, "deactivated twice");
    EXPECT_TRUE(log->entries.empty()) << "these anomalies log nothing, missing references included";
}

INSTANTIATE_TEST_SUITE_P(
    Anomalies, ShowHideTest,
    ::testing::Values(ShowHideCase{"Appear", false, false, true, false},
                      ShowHideCase{"AppearWithoutTarget", false, false, false, false},
                      ShowHideCase{"Disappear", true, false, true, false},
                      ShowHideCase{"Replace", true, false, true, true},
                      ShowHideCase{"ReplaceWithOnlyTheReplacement", true, false, false, true},
                      ShowHideCase{"ReplaceWithOnlyTheTarget", true, false, true, false},
                      ShowHideCase{"NpcAppear", false, false, true, false}),
    [](const auto& test) { return test.param.name; });

// Two objects at different places, with a rotation on the first alone. Position and rotation can
// thus be checked separately, and a swap that exchanged whole transforms would be noticed.
class SwapTest : public EngineFixture {
protected:
    void SetUp() override {
        LoadFixture([&] {
            a = GameObject::Create("A");
            b = GameObject::Create("B");
            a->transform()->SetPosition(kA);
            a->transform()->SetRotation(Quaternion::Euler(0, 30, 0));
            b->transform()->SetPosition(kB);
            swap = GameObject::Create("Swap")->AddComponent<game::SubtleAnomaly_Swap>();
            swap->targetObject = a;
            swap->replacementObject = b;
        });
        Step();
    }
    static constexpr Vector3 kA{-1.2f, 1.6f, 6.5f};
    static constexpr Vector3 kB{-1.2f, 1.4f, 8.25f};
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    game::SubtleAnomaly_Swap* swap = nullptr;
};

TEST_F(SwapTest, RoundTripPutsBothBackExactlyAndTouchesOnlyPositions) {
    swap->Activate();
    EXPECT_EQ(a->transform()->position(), kB);
    EXPECT_EQ(b->transform()->position(), kA);
    // Compared with a tolerance because the angle goes through a quaternion and back. The
    // positions are compared exactly, so the way back may add no rounding error.
    EXPECT_NEAR(a->transform()->eulerAngles().y, 30, 1e-3f) << "rotation stays";
    swap->Deactivate();
    EXPECT_EQ(a->transform()->position(), kA);
    EXPECT_EQ(b->transform()->position(), kB);
    // The exchange may be undone just once. A Deactivate that simply swapped again would put the
    // objects back in each other's places here.
    swap->Deactivate();
    EXPECT_EQ(a->transform()->position(), kA) << "a second deactivation moves nothing";
}

TEST_F(SwapTest, ArmedButNeverActivatedMovesNothing) {
    swap->Arm();
    // Arming alone exchanges nothing, so there is nothing to undo and a swap at this point would
    // create the very anomaly it should end.
    swap->Deactivate();
    EXPECT_EQ(a->transform()->position(), kA);
    EXPECT_EQ(b->transform()->position(), kB);
}

TEST_F(SwapTest, SameObjectTwiceMovesNothing) {
    swap->replacementObject = a;
    // With one object in both roles, each read and write meets the same transform, and it must end
    // up where it began.
    swap->Activate();
    EXPECT_EQ(a->transform()->position(), kA);
    swap->Deactivate();
    EXPECT_EQ(a->transform()->position(), kA);
}

TEST_F(SwapTest, MissingReplacementIsLoggedByTheEngineAndTheGameGoesOn) {
    swap->replacementObject = nullptr;
    // The activation has to come from a component's Update, where the engine catches and logs the
    // error. Called directly, the throw would end the test.
    auto* caller = GameObject::Create("Caller")->AddComponent<ActivateInUpdate>();
    caller->target = swap;
    // One frame for the throwing activation and two more for the caller to count, which is what
    // the check on framesAfter needs.
    Step(3);
    ASSERT_EQ(log->Messages(LogLevel::Error).size(), 1u);
    EXPECT_NE(log->Messages(LogLevel::Error)[0].find("MissingReferenceError"), std::string::npos);
    // The missing object must be discovered before the first position is set; otherwise this
    // object would be left half swapped.
    EXPECT_EQ(a->transform()->position(), kA) << "nothing was written before the throw";
    EXPECT_GE(caller->framesAfter, 2) << "frames go on";
    // Nothing stands exchanged, so the transition's deactivation moves nothing and logs nothing.
    swap->Deactivate();
    EXPECT_EQ(a->transform()->position(), kA);
    EXPECT_EQ(log->Messages(LogLevel::Error).size(), 1u);
}

// The player stands at the origin looking along +Z; the object is placed around him.
class BehindYouTest : public EngineFixture {
protected:
    void SetUp() override {
        LoadFixture([&] {
            player = GameObject::Create("Player")->transform();
            object = GameObject::Create("Figure");
            object->SetActive(false);
            behind = GameObject::Create("BehindYou")->AddComponent<game::SubtleAnomaly_BehindYou>();
            behind->behindObject = object;
            behind->player = player;
        });
        Step();
    }
    void Place(Vector3 p) { object->transform()->SetPosition(p); }
    bool Shown() const { return object->activeSelf(); }
    // The cosine the anomaly computes for the object at p, with the same float steps.
    float DotFor(Vector3 p) const {
        // Keep these operations as they are. The threshold test needs equality to the last bit,
        // and another way to normalise could round differently. For p = (0, 0, -3) the unit vector
        // is (0, 0, -1) and the result -1. The object must not stand at the player's own position,
        // since the length would be 0.
        Vector3 d = p - player->position();
        return Vector3::Dot(d / d.magnitude(), player->forward());
    }
    Transform* player = nullptr;
    GameObject* object = nullptr;
    game::SubtleAnomaly_BehindYou* behind = nullptr;
};

TEST_F(BehindYouTest, ShowsNotInsideTheActivationButInTheNextFrame) {
    Place({0, 0, -3});
    behind->Activate();
    // Activate only makes the anomaly active. The position is judged in the per-frame step, so
    // visibility changes one frame later at the earliest.
    EXPECT_FALSE(Shown());
    Step();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(behind->isShowing);
}

TEST_F(BehindYouTest, ThresholdsAreStrict) {
    const Vector3 atThreshold{0.6f, 0, -0.8f};
    // The vector has length 1 and lies mostly behind the player, so its cosine is about -0.8.
    // Using the computed value as the threshold makes both sides equal.
    behind->dotThreshold = DotFor(atThreshold);
    Place(atThreshold);
    behind->Activate();
    Step();
    EXPECT_FALSE(Shown()) << "dot equal to the threshold does not show";
    // The next larger float: the object has not moved, but its cosine is now below the threshold
    // by the smallest possible step, which is enough to show it.
    behind->dotThreshold = std::nextafter(DotFor(atThreshold), 1.0f);
    Step();
    ASSERT_TRUE(Shown());

    Place({1, 0, 0});  // exactly beside him: dot 0
    ASSERT_EQ(DotFor({1, 0, 0}), 0.0f);
    Step();
    EXPECT_TRUE(Shown()) << "dot exactly 0 does not hide";
    // The cosine is now about 0.01, just above the hiding limit of 0.
    Place({1, 0, 0.01f});
    Step();
    EXPECT_FALSE(Shown()) << "just ahead of his shoulder hides it";
}

TEST_F(BehindYouTest, BetweenTheLimitsNothingChanges) {
    behind->Activate();
    // The cosine is -0.5 / 1.118, about -0.45: not low enough to show the object and not above 0
    // to hide it. The same place therefore gives hidden here and shown further down, depending on
    // what went before.
    Place({1, 0, -0.5f});  // about 117 degrees: neither limit
    Step();
    EXPECT_FALSE(Shown());
    Place({0, 0, -2});
    Step();
    ASSERT_TRUE(Shown());
    Place({1, 0, -0.5f});
    Step();
    EXPECT_TRUE(Shown());
}

TEST_F(BehindYouTest, SamePositionLeavesTheVisibilityAlone) {
    behind->Activate();
    // At distance 0 there is no direction to judge, and 0.000005 is close enough to be treated the
    // same way. Both states are tried, as the step must leave either one unchanged.
    for (Vector3 offset : {Vector3{}, Vector3{0.000005f, 0, 0}}) {
        Place(offset);
        Step();
        EXPECT_FALSE(Shown()) << "hidden stays hidden";
    }
    Place({0, 0, -2});
    Step();
    ASSERT_TRUE(Shown());
    Place({0.000005f, 0, 0});
    Step();
    EXPECT_TRUE(Shown()) << "shown stays shown";
}

TEST_F(BehindYouTest, TurningTowardsItHidesItAndTheTestFollowsTheForwardDirection) {
    Place({0, 0, -2});
    behind->Activate();
    Step();
    ASSERT_TRUE(Shown());
    // The object stays where it is and the player turns, so his forward direction becomes -Z and
    // the cosine goes from -1 to 1.
    player->SetRotation(Quaternion::Euler(0, 180, 0));
    Step();
    EXPECT_FALSE(Shown());
}

TEST_F(BehindYouTest, DeactivationHidesAtOnceAndARestartWaitsUntilItIsBehindAgain) {
    Place({0, 0, -2});
    behind->Activate();
    Step();
    ASSERT_TRUE(Shown());
    behind->Deactivate();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(behind->isShowing);
    Step(3);
    EXPECT_FALSE(Shown()) << "inactive: the per-frame step does nothing";

    // Placed in front before the restart, so an activation that showed the object straight away,
    // or remembered the earlier showing, would fail here.
    Place({0, 0, 2});
    behind->Activate();
    Step();
    EXPECT_FALSE(Shown());
    Place({0, 0, -2});
    Step();
    EXPECT_TRUE(Shown());
}

TEST_F(BehindYouTest, MissingPlayerSkipsFramesUntilItIsSet) {
    behind->player = nullptr;
    // The object already stands directly behind, so the empty player reference is the one thing
    // that keeps it hidden. The reference is looked at anew in each frame, and setting it later is
    // enough without another activation.
    Place({0, 0, -2});
    behind->Activate();
    Step(2);
    EXPECT_FALSE(Shown());
    behind->player = player;
    Step();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(log->entries.empty());
}

}  // namespace
