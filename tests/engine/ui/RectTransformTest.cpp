/*
 * Checks RectTransform's layout arithmetic and the canvas's fit to the real screen. Rectangles are
 * in canvas units from the bottom left with y up; rect() leaves local scales out, while
 * canvasRect() includes them. The canvas scale tests overwrite the static Screen size, which
 * UiFixture's destructor sets back to 1280 x 720 for whatever runs next.
 */
#include "UiFixture.h"

using namespace engine;

namespace {

// Size is the anchor span times the parent's size plus sizeDelta, and the pivot lands at
// anchoredPosition from the anchor point. StretchInset: width 400 - 20 = 380 about the parent's
// centre at x = 300, so x = 300 - 190 = 110.
struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    RectTransform::Rect expected;  // in a 400 x 200 parent at (100, 50)
};

class RectLayoutTest : public UiFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RectLayoutTest, LaysOutInTheParentRectangle) {
    const LayoutCase c = GetParam();
    Canvas* canvas = MakeCanvas();
    GameObject* parent = MakeRect("Parent", canvas->transform(), {400, 200});
    auto* parentRect = parent->GetComponent<RectTransform>();
    // With anchors and pivot at zero, anchoredPosition is the parent's lower left corner, which
    // puts it at exactly (100, 50).
    parentRect->anchorMin = parentRect->anchorMax = {0, 0};
    parentRect->pivot = {0, 0};
    parentRect->anchoredPosition = {100, 50};
    auto* rect = GameObject::Create("Child", parent->transform())->AddComponent<RectTransform>();
    rect->anchorMin = c.anchorMin;
    rect->anchorMax = c.anchorMax;
    rect->pivot = c.pivot;
    rect->anchoredPosition = c.anchoredPosition;
    rect->sizeDelta = c.sizeDelta;
    RectTransform::Rect r = rect->rect();
    EXPECT_FLOAT_EQ(r.x, c.expected.x);
    EXPECT_FLOAT_EQ(r.y, c.expected.y);
    EXPECT_FLOAT_EQ(r.width, c.expected.width);
    EXPECT_FLOAT_EQ(r.height, c.expected.height);
}

// Offset: the parent's centre (300, 150) moves to (310, 130), and half of 100 x 40 taken off gives
// (260, 110). TopLeftPivot hangs from the top edge at y = 250: 250 - 5 - 20 = 225.
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectLayoutTest,
    ::testing::Values(
        LayoutCase{"Centred",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0, 0},
                   {100, 40},
                   {250, 130, 100, 40}},
        LayoutCase{"Offset",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {10, -20},
                   {100, 40},
                   {260, 110, 100, 40}},
        LayoutCase{"TopLeftPivot", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 20}, {105, 225, 50, 20}},
        LayoutCase{"Stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50, 400, 200}},
        LayoutCase{
            "StretchInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {110, 55, 380, 190}},
        LayoutCase{"BottomBar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 30}, {100, 50, 400, 30}}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(UiFixture, StretchToParentCoversTheCanvas) {
    Canvas* canvas = MakeCanvas();
    auto* rect = GameObject::Create("Overlay", canvas->transform())->AddComponent<RectTransform>();
    rect->StretchToParent();
    RectTransform::Rect r = rect->rect();
    EXPECT_FLOAT_EQ(r.x, 0);
    EXPECT_FLOAT_EQ(r.y, 0);
    EXPECT_FLOAT_EQ(r.width, 1280);
    EXPECT_FLOAT_EQ(r.height, 720);
}

TEST_F(UiFixture, LocalScalesShrinkTheDrawnRectangleAboutThePivots) {
    Canvas* canvas = MakeCanvas();
    GameObject* popup = MakeRect("Popup", canvas->transform(), {400, 200});
    GameObject* inner = MakeRect("Inner", popup->transform(), {100, 100}, {100, 0});
    // Scales the popup about its centred pivot, so its own centre stays at (640, 360) while
    // Inner's size and distance from it are halved.
    popup->transform()->SetLocalScale({0.5f, 0.5f, 1});
    RectTransform::Rect r = inner->GetComponent<RectTransform>()->canvasRect();
    // Inner's centre sits 100 right of the popup's centre, halved by the popup's scale.
    EXPECT_FLOAT_EQ(r.x + r.width / 2, 640 + 50);
    EXPECT_FLOAT_EQ(r.y + r.height / 2, 360);
    EXPECT_FLOAT_EQ(r.width, 50);
    EXPECT_FLOAT_EQ(inner->GetComponent<RectTransform>()->rect().width, 100);  // layout unscaled

    // The scales multiply to -2 * 0.5 = -1, so the width is 100 again and must not come out
    // negative. Inner's pivot is its centre, which therefore stays at 690.
    inner->transform()->SetLocalScale({-2, 1, 1});  // flipped: still a proper rectangle
    r = inner->GetComponent<RectTransform>()->canvasRect();
    EXPECT_FLOAT_EQ(r.width, 100);
    EXPECT_FLOAT_EQ(r.x + r.width / 2, 690);
}

// One screen size in pixels with the expected canvas width and scale. The unnamed namespace keeps
// it apart from the ScreenCase of the pointer tests.
struct ScreenCase {
    const char* name;
    int width, height;
    float canvasWidth, scale;
};

class CanvasScaleTest : public UiFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CanvasScaleTest, TheHeightMatchesTheReferenceAndTheWidthFollowsTheAspect) {
    const ScreenCase c = GetParam();
    // Set before the canvas is built and before any size is read, as scaleFactor() and size() are
    // static and depend on these values.
    Screen::width = c.width;
    Screen::height = c.height;
    EXPECT_FLOAT_EQ(Canvas::scaleFactor(), c.scale);
    EXPECT_FLOAT_EQ(Canvas::size().x, c.canvasWidth);
    EXPECT_FLOAT_EQ(Canvas::size().y, 720);
    // A centred button is hit at the centre pixel of every screen, and a press just outside it
    // misses.
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    MakeButton("Ok", canvas->transform(), clicks, {200, 80});
    Vector2 centre{c.width / 2.0f, c.height / 2.0f};
    EXPECT_NE(UISystem::DispatchPress(centre), nullptr);
    // The button reaches 100 units from its centre, so 101 is just outside. The offset is in
    // screen pixels and needs the scale: 151.5 at 1.5.
    EXPECT_EQ(UISystem::DispatchPress({centre.x + 101 * c.scale, centre.y}), nullptr);
    EXPECT_EQ(clicks, 1);
}

// The scale is height / 720 and the canvas width is width / scale. WidePhone: 1080 / 720 = 1.5 and
// 2400 / 1.5 = 1600.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaleTest,
                         ::testing::Values(ScreenCase{"Reference", 1280, 720, 1280, 1},
                                           ScreenCase{"FullHd", 1920, 1080, 1280, 1.5f},
                                           ScreenCase{"WidePhone", 2400, 1080, 1600, 1.5f},
                                           ScreenCase{"Square", 720, 720, 720, 1}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
