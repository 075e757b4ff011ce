/*
 * Moves a character controller through small worlds of boxes and checks its position, its grounded
 * state and the flags that Move reports. Each world is built inside LoadFixture, and the
 * controller is handed out through a captured pointer. The tests then call Move directly, and it
 * acts at once, without a frame step. Where gravity matters, each turn moves sideways first and
 * downwards second, so the grounded state read at the next turn comes from the downward move.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PhysicsFixture.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

class CharacterControllerTest : public PhysicsFixture {};

TEST_F(CharacterControllerTest, WalkingIntoAWallSlidesAlongIt) {
    CharacterController* player = nullptr;
    LoadFixture([&] {
        Floor();
        Box("Wall", {2, 1, 0}, {1, 4, 40});  // face at x = 1.5
        player = Controller({0, 0, 0});
    });
    CollisionFlags flags = CollisionFlags::None;
    // Each move covers about 0.07 on either axis, so without the wall 60 of them would end near x
    // = 4.2.
    for (int i = 0; i < 60; ++i) flags = player->Move(Vector3{1, 0, 1}.normalized() * 0.1f);
    Vector3 p = player->transform()->position();
    // The centre must stop one radius before the face; the lower bound leaves 0.05 for the gap
    // kept to the wall.
    EXPECT_LE(p.x, 1.5f - player->radius + 1e-3f);
    EXPECT_GT(p.x, 1.5f - player->radius - 0.05f);
    // The part of the motion along the wall is kept.
    EXPECT_GT(p.z, 60 * 0.1f * 0.7071f - 0.1f);
    // These are the flags of the last move, so the wall is still being touched at the end.
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
}

TEST_F(CharacterControllerTest, StandsGroundedAtTheFloorUnderAConstantPush) {
    CharacterController* player = nullptr;
    LoadFixture([&] {
        Floor();
        player = Controller({0, 0.5f, 0});
    });
    EXPECT_FALSE(player->isGrounded());
    float settled = 0;
    for (int i = 0; i < 120; ++i) {
        // About 0.033 per move, so the fall of 0.5 takes some 15 moves, and the height noted after
        // move 60 is one at rest.
        player->Move({0, -2 * kDt, 0});
        if (i == 59) settled = Feet(player);
    }
    EXPECT_TRUE(player->isGrounded());
    EXPECT_TRUE(HasFlag(player->collisionFlags(), CollisionFlags::Below));
    EXPECT_GE(Feet(player), 0.0f);
    EXPECT_LE(Feet(player), player->skinWidth);
    EXPECT_FLOAT_EQ(Feet(player), settled);  // no creeping into or off the floor
}

TEST_F(CharacterControllerTest, WalkingOffAnEdgeFalls) {
    CharacterController* player = nullptr;
    LoadFixture([&] {
        Floor({4, 1, 4});  // edge at x = 2
        player = Controller({0, 0, 0});
    });
    float fallSpeed = 0;
    bool leftGround = false;
    for (int i = 0; i < 120; ++i) {
        // Resting on the floor, the speed goes back to a small downward push instead of growing
        // turn by turn. It is not zero, so the next downward move still meets the floor and keeps
        // the controller grounded.
        if (player->isGrounded() && fallSpeed < 0) fallSpeed = -2;
        player->Move({3 * kDt, 0, 0});
        fallSpeed += -9.81f * kDt;
        player->Move({0, fallSpeed * kDt, 0});
        // The rounded bottom can still rest on the edge after the centre has passed x = 2, so the
        // check waits 0.6 longer.
        if (player->transform()->position().x > 2.6f && !player->isGrounded()) leftGround = true;
    }
    EXPECT_TRUE(leftGround);
    // At 0.05 per turn the centre passes the edge after 40 of the 120 turns, which leaves more
    // than a second for the fall.
    EXPECT_LT(Feet(player), -5.0f);
    EXPECT_FALSE(player->isGrounded());
}

TEST_F(CharacterControllerTest, SwitchedOffItIsPlacedByItsTransformWithoutColliding) {
    CharacterController* player = nullptr;
    LoadFixture([&] {
        Floor();
        Box("Wall", {2, 1, 0}, {1, 4, 40});
        player = Controller({0, 0, 0});
    });
    player->Move({0, -0.1f, 0});
    player->SetEnabled(false);
    EXPECT_EQ(player->Move({-5, 0, 0}), CollisionFlags::None);
    EXPECT_FLOAT_EQ(player->transform()->position().x, 0);
    // While off it blocks nothing and no query sees it.
    EXPECT_FALSE(Physics::Raycast({-3, 1, 0}, Vector3::right(), 2.5f, Physics::AllLayers));

    // A centre at 1.02 puts the feet 0.02 above the floor, within reach of the downward part of
    // the next move.
    player->transform()->SetPosition({4, 1.02f, 0});  // through the wall
    player->SetEnabled(true);
    player->Move({0.1f, -0.1f, 0});
    Vector3 p = player->transform()->position();
    // 4 + 0.1: the move starts from the new place, so nothing of the old position is kept.
    EXPECT_NEAR(p.x, 4.1f, 1e-4f);
    EXPECT_TRUE(player->isGrounded());
    // Walking back meets the wall from the new side.
    for (int i = 0; i < 30; ++i) player->Move({-0.1f, -0.05f, 0});
    EXPECT_GE(player->transform()->position().x, 2.5f + player->radius - 1e-3f);
}

struct StepCase {
    float stepHeight;
    bool climbs;
};

// The base fixture is not a parameterised one, so the parameter comes in through the second base.
class CharacterControllerStepTest : public CharacterControllerTest,
                                    public ::testing::WithParamInterface<StepCase> {};

TEST_P(CharacterControllerStepTest, ClimbsStepsUpToTheStepOffset) {
    const StepCase c = GetParam();
    CharacterController* player = nullptr;
    LoadFixture([&] {
        Floor();
        // Centred at half its height, the box stands on the floor with its top at stepHeight.
        Box("Step", {7, c.stepHeight / 2, 0}, {10, c.stepHeight, 4});  // front face at x = 2
        player = Controller({0, 0, 0});
    });
    float fallSpeed = 0;
    for (int i = 0; i < 90; ++i) {
        if (player->isGrounded() && fallSpeed < 0) fallSpeed = -2;
        player->Move({3 * kDt, 0, 0});
        fallSpeed += -9.81f * kDt;
        player->Move({0, fallSpeed * kDt, 0});
    }
    Vector3 p = player->transform()->position();
    // 90 turns of 0.05 would reach x = 4.5 on open ground. Climbing must get past 3 with the feet
    // on the step's top, while a blocked controller stays one radius before the face and on the
    // floor.
    if (c.climbs) {
        EXPECT_GT(p.x, 3.0f);
        EXPECT_NEAR(Feet(player), c.stepHeight, player->skinWidth);
    } else {
        EXPECT_LT(p.x, 2.0f - player->radius + 0.05f);
        EXPECT_LT(Feet(player), player->skinWidth);
    }
    EXPECT_TRUE(player->isGrounded());
}

// The two heights lie on either side of the controller's default step offset.
INSTANTIATE_TEST_SUITE_P(Heights, CharacterControllerStepTest,
                         ::testing::Values(StepCase{0.2f, true}, StepCase{0.6f, false}),
                         [](const auto& tested) { return tested.param.climbs ? "Low" : "High"; });

TEST_F(CharacterControllerTest, AMoveUpIntoACeilingReportsAbove) {
    CharacterController* player = nullptr;
    LoadFixture([&] {
        Floor();
        Box("Ceiling", {0, 3, 0}, {10, 1, 10});  // underside at y = 2.5
        player = Controller({0, 0, 0});
    });
    // The head starts at y = 2 and has 0.5 of room, so a move of 1 must be cut short. Position
    // plus 1 below is the height of the head.
    CollisionFlags flags = player->Move({0, 1, 0});
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Above));
    EXPECT_FALSE(player->isGrounded());
    EXPECT_LE(player->transform()->position().y + 1, 2.5f);
    EXPECT_GT(player->transform()->position().y + 1, 2.45f);
}

// A sweep of such a motion would overflow and lose the capsule for good.
TEST_F(CharacterControllerTest, ANonFiniteOrAbsurdMotionIsRefusedWithOneWarning) {
    CharacterController* player = nullptr;
    LoadFixture([&] {
        Floor();
        player = Controller({0, 0, 0});
    });
    const float inf = std::numeric_limits<float>::infinity();
    // Besides infinite, NaN and huge values the list has two plain ones: 1001 on one axis, and 700
    // with 800, where each part is below 1000 but the length is about 1063. The limit therefore
    // applies to the length, not to each axis.
    const Vector3 refused[] = {{inf, 0, 0},    {0, std::nanf(""), 0}, {1e21f, 0, 0},
                               {0, 0, -3e38f}, {1001, 0, 0},          {700, 0, 800}};
    for (const Vector3& motion : refused) {
        SCOPED_TRACE(motion.x + motion.z);
        // Read anew for each case, because the sane move at the end of each round shifts the
        // controller by 0.5.
        const Vector3 before = player->transform()->position();
        log->Clear();
        // Three refusals in one frame and one more in the next must still add up to a single
        // warning.
        for (int i = 0; i < 3; ++i) player->Move(motion);
        EXPECT_EQ(player->transform()->position(), before);
        Step();
        player->Move(motion);
        EXPECT_EQ(player->transform()->position(), before);
        EXPECT_EQ(log->Messages(LogLevel::Warning).size(), 1u) << "one warning frame after frame";
        player->Move({0.5f, 0, 0});  // a sane move goes through
        EXPECT_NEAR(player->transform()->position().x, before.x + 0.5f, 1e-4f);
        Step(2);  // a frame without a refused motion ends the run
    }
    player->Move({CharacterController::maxMotion - 1, 0, 0});
    EXPECT_GT(player->transform()->position().x, 900) << "long but sane";
}

}  // namespace
