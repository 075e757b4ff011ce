/*
 * Checks how nested canvas groups combine for an image below them: flags as a logical and, alphas
 * as a product, with disabled groups left out. Build() makes the tree and must run first in each
 * test, since outer, inner and image are null until then.
 */
#include "UiFixture.h"

using namespace engine;

namespace {

// The first four flags are set on the groups; interactable and blocks are the expected results. In
// Mixed, outer is false/true and inner true/false, so both results are false.
struct GroupCase {
    const char* name;
    bool outerInteractable, outerBlocks, innerInteractable, innerBlocks;
    bool interactable, blocks;
};

class NestedGroupTest : public UiFixture {
protected:
    // Canvas > Outer (group) > Inner (group) > Label (image)
    void Build() {
        Canvas* canvas = MakeCanvas();
        GameObject* outerObject = MakeRect("Outer", canvas->transform(), {600, 400});
        outer = outerObject->AddComponent<CanvasGroup>();
        GameObject* innerObject = MakeRect("Inner", outerObject->transform(), {400, 200});
        inner = innerObject->AddComponent<CanvasGroup>();
        image = MakePanel("Image", innerObject->transform(), {100, 100});
    }
    CanvasGroup* outer = nullptr;
    CanvasGroup* inner = nullptr;
    Image* image = nullptr;
};

class NestedGroupFlagTest : public NestedGroupTest,
                            public ::testing::WithParamInterface<GroupCase> {};

TEST_P(NestedGroupFlagTest, FlagsHoldOnlyWhereEveryGroupSaysSo) {
    const GroupCase c = GetParam();
    Build();
    outer->interactable = c.outerInteractable;
    outer->blocksRaycasts = c.outerBlocks;
    inner->interactable = c.innerInteractable;
    inner->blocksRaycasts = c.innerBlocks;
    EXPECT_EQ(image->groupsInteractable(), c.interactable);
    EXPECT_EQ(image->groupsBlockRaycasts(), c.blocks);
    // With either group not blocking, the press must not return the image; comparing to a bool
    // lets one line check hit and miss.
    EXPECT_EQ(UISystem::DispatchPress(ScreenAt()) == image, c.blocks);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, NestedGroupFlagTest,
    ::testing::Values(GroupCase{"AllOn", true, true, true, true, true, true},
                      GroupCase{"OuterOff", false, false, true, true, false, false},
                      GroupCase{"InnerOff", true, true, false, false, false, false},
                      GroupCase{"Mixed", false, true, true, false, false, false},
                      GroupCase{"ClickThroughButUsable", true, false, true, true, true, false}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(NestedGroupTest, AlphaMultipliesDownAndDisabledGroupsDoNotCount) {
    Build();
    outer->alpha = 0.5f;
    inner->alpha = 0.4f;
    EXPECT_FLOAT_EQ(image->groupAlpha(), 0.2f);
    // A group on the image's own object counts too: 0.5 * 0.4 * 0.5 = 0.1.
    auto* own = image->gameObject()->AddComponent<CanvasGroup>();
    own->alpha = 0.5f;
    EXPECT_FLOAT_EQ(image->groupAlpha(), 0.1f);
    // Without outer's factor the product is 0.4 * 0.5 = 0.2. Its interactable flag is cleared as
    // well, to show that a disabled group's flags are ignored along with its alpha.
    outer->SetEnabled(false);
    outer->interactable = false;
    EXPECT_FLOAT_EQ(image->groupAlpha(), 0.2f);
    EXPECT_TRUE(image->groupsInteractable());
}

}  // namespace
