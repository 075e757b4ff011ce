#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

constexpr int kPropsLayer = 8;

std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> out;
    for (Collider* c : colliders) out.push_back(c->gameObject()->name());
    return out;
}

class QueryTest : public PhysicsFixture {};

struct OverlapCase {
    const char* name;
    int layerMask;
    bool hitTriggers;
    std::vector<std::string> expected;
};

class OverlapSphereTest : public QueryTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapSphereTest, HonoursTheLayerMaskAndTheTriggerSetting) {
    LoadFixture([] {
        Box("Solid", {1, 0, 0}, {1, 1, 1});
        Box("Prop", {-1, 0, 0}, {1, 1, 1})->gameObject()->SetLayer(kPropsLayer);
        Box("Volume", {0, 1, 0}, {1, 1, 1}, true);
        Box("Far", {10, 0, 0}, {1, 1, 1});
    });
    const OverlapCase c = GetParam();
    Physics::queriesHitTriggers = c.hitTriggers;
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1.0f, c.layerMask)), c.expected);
    // The buffer-filling form finds the same, into a list it clears first.
    std::vector<Collider*> kept = Physics::OverlapSphere({10, 0, 0}, 1.0f);
    ASSERT_EQ(Names(kept), (std::vector<std::string>{"Far"}));
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.0f, kept, c.layerMask),
              c.expected.size());
    EXPECT_EQ(Names(kept), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OverlapSphereTest,
    ::testing::Values(
        OverlapCase{"Everything", Physics::AllLayers, true, {"Solid", "Prop", "Volume"}},
        OverlapCase{"NoTriggers", Physics::AllLayers, false, {"Solid", "Prop"}},
        OverlapCase{"DefaultLayer", 1 << 0, true, {"Solid", "Volume"}},
        OverlapCase{"PropsLayer", 1 << kPropsLayer, true, {"Prop"}},
        OverlapCase{"NoLayer", 0, true, {}}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Boxes on a ring, created in a scrambled order, one of them switched off and on again.
TEST_F(QueryTest, OverlapSphereReturnsCreationOrderOnEveryRun) {
    const int order[] = {5, 2, 7, 0, 3, 6, 1, 4};
    std::vector<BoxCollider*> boxes;
    LoadFixture([&] {
        for (int i : order) {
            float angle = i * 0.785398f;
            boxes.push_back(Box("Box" + std::to_string(i),
                                {2 * std::cos(angle), 0, 2 * std::sin(angle)}, {0.5f, 0.5f, 0.5f}));
        }
    });
    boxes[1]->SetEnabled(false);
    boxes[1]->SetEnabled(true);  // registered again, last
    std::vector<std::string> expected;
    for (int i : order) expected.push_back("Box" + std::to_string(i));
    for (int run = 0; run < 3; ++run)
        EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 2.5f)), expected);
}

TEST_F(QueryTest, OverlapSphereSkipsSwitchedOffColliders) {
    BoxCollider* off = nullptr;
    BoxCollider* hidden = nullptr;
    LoadFixture([&] {
        Box("On", {0, 0, 0}, {1, 1, 1});
        off = Box("Off", {0.5f, 0, 0}, {1, 1, 1});
        hidden = Box("Hidden", {-0.5f, 0, 0}, {1, 1, 1});
    });
    off->SetEnabled(false);
    hidden->gameObject()->SetActive(false);
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1.0f)), (std::vector<std::string>{"On"}));
}

TEST_F(QueryTest, RaycastReturnsTheNearerOfTwo) {
    LoadFixture([] {
        Box("Far", {0, 0, 10}, {1, 1, 1});
        Box("Near", {0, 0, 5}, {1, 1, 1});
    });
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit, 100));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Near");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
}

TEST_F(QueryTest, RaycastMissesBeyondItsMaximumDistance) {
    LoadFixture([] { Box("Wall", {0, 0, 5}, {1, 1, 1}); });
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 4.4f));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 4.6f));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward()));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::back()));
}

TEST_F(QueryTest, RaycastIgnoresTheIgnoreRaycastLayerByDefault) {
    BoxCollider* glass = nullptr;
    LoadFixture([&] {
        glass = Box("Glass", {0, 0, 3}, {1, 1, 1});
        glass->gameObject()->SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
        Box("Wall", {0, 0, 6}, {1, 1, 1});
    });
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Wall");
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit, 100, Physics::AllLayers));
    EXPECT_EQ(hit.collider, glass);
}

TEST_F(QueryTest, RaycastSeesTriggersOnlyWhenQueriesHitTriggers) {
    LoadFixture([] {
        Box("Volume", {0, 0, 3}, {1, 1, 1}, true);
        Box("Wall", {0, 0, 6}, {1, 1, 1});
    });
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Volume");
    Physics::queriesHitTriggers = false;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Wall");
}

// The camera sits inside the player's capsule: its ray must reach what it looks at.
TEST_F(QueryTest, ARayFromInsideAColliderDoesNotHitIt) {
    LoadFixture([] {
        Controller({0, 0, 0});
        auto* capsule = GameObject::Create("Pillar");
        capsule->AddComponent<CapsuleCollider>();
        Box("Wall", {0, 1.6f, 5}, {4, 4, 1});
    });
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1.6f, 0}, Vector3::forward(), hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Wall");
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Wall");
}

TEST_F(QueryTest, AColliderOnAChildFollowsItsParent) {
    GameObject* parent = nullptr;
    LoadFixture([&] {
        parent = GameObject::Create("Cart");
        auto* child = GameObject::Create("Crate", parent->transform());
        child->transform()->SetLocalPosition({0, 0, 5});
        child->AddComponent<SphereCollider>();
    });
    EXPECT_TRUE(Physics::Raycast({-1, 0, 5}, Vector3::right(), 2));

    parent->transform()->SetPosition({10, 0, 0});
    EXPECT_FALSE(Physics::Raycast({-1, 0, 5}, Vector3::right(), 2));
    EXPECT_TRUE(Physics::Raycast({9, 0, 5}, Vector3::right(), 2));

    parent->transform()->SetEulerAngles({0, 90, 0});  // +z turns to +x
    EXPECT_EQ(Names(Physics::OverlapSphere({15, 0, 0}, 0.1f)), (std::vector<std::string>{"Crate"}));

    parent->transform()->SetLocalScale({2, 2, 2});  // the child's offset and radius double
    EXPECT_TRUE(Names(Physics::OverlapSphere({15, 0, 0}, 0.1f)).empty());
    EXPECT_EQ(Names(Physics::OverlapSphere({20.9f, 0, 0}, 0.01f)),
              (std::vector<std::string>{"Crate"}));
}

TEST_F(QueryTest, ShapeSettingsChangedAtRunTimeApplyAtTheNextQuery) {
    BoxCollider* box = nullptr;
    LoadFixture([&] { box = Box("Box", {0, 0, 0}, {1, 1, 1}); });
    EXPECT_TRUE(Physics::OverlapSphere({1.5f, 0, 0}, 0.1f).empty());
    box->size = {4, 1, 1};
    EXPECT_EQ(Physics::OverlapSphere({1.5f, 0, 0}, 0.1f).size(), 1u);
}

TEST(LayerMaskTest, NamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    EXPECT_EQ(LayerMask::GetMask({"Default", "Water", "Nowhere"}), (1 << 0) | (1 << 4));
    LayerMask::SetLayerName(31, "Interactable");
    EXPECT_EQ(LayerMask::GetMask({"Interactable"}), static_cast<int>(1u << 31));
    LayerMask::SetLayerName(31, "");
}

}  // namespace
