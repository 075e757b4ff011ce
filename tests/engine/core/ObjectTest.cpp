/*
 * Checks how a transform combines with its parent: world placement, reparenting, turning about its
 * own axes and change tracking. Each test builds its objects in an empty scene and reads results
 * without stepping a frame, so changes must show at once.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

class TransformTest : public EngineFixture {
protected:
    void SetUp() override {
        LoadFixture([] {});
    }
};

TEST_F(TransformTest, ChildFollowsParentPositionRotationAndScale) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    child->transform()->SetLocalPosition({0, 0, 1});
    parent->transform()->SetPosition({1, 2, 3});
    parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->transform()->SetLocalScale({2, 2, 2});
    // Local (0, 0, 1) doubles to (0, 0, 2), the yaw turns it to (2, 0, 0), and the parent's (1, 2,
    // 3) is added.
    ExpectNear(child->transform()->position(), {3, 2, 3});
    ExpectNear(child->transform()->forward(), {1, 0, 0});
    ExpectNear(child->transform()->lossyScale(), {2, 2, 2});

    child->transform()->SetPosition({1, 2, 5});
    // The inverse path: the offset (0, 0, 2) turns back to (-2, 0, 0) and is halved by the scale.
    ExpectNear(child->transform()->localPosition(), {-1, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsWorldPlacement) {
    GameObject* a = GameObject::Create("A");
    a->transform()->SetPosition({5, 0, 0});
    a->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    GameObject* b = GameObject::Create("B");
    b->transform()->SetPosition({1, 1, 1});
    b->transform()->SetParent(a->transform());
    // World position and rotation stay, although the new parent is moved and yawed.
    ExpectNear(b->transform()->position(), {1, 1, 1});
    EXPECT_LT(Quaternion::Angle(b->transform()->rotation(), Quaternion::identity()), 0.01f);
}

TEST_F(TransformTest, RotateTurnsAboutOwnAxes) {
    Transform* t = GameObject::Create("T")->transform();
    t->Rotate(0, 90, 0);   // yaw right
    t->Rotate(-90, 0, 0);  // then pitch up about its own right axis
    // Pitching about the world x axis instead would have left forward at +x.
    ExpectNear(t->forward(), {0, 1, 0});
    ExpectNear(t->right(), {0, 0, -1});
}

TEST_F(TransformTest, ChangeCountRisesWhenParentMoves) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    uint64_t before = child->transform()->changeCount();
    parent->transform()->SetPosition({0, 1, 0});
    // The child itself was not touched.
    EXPECT_GT(child->transform()->changeCount(), before);
}

}  // namespace
