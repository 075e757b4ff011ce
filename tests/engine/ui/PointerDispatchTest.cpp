/*
 * Checks which graphic or button receives a pointer press or a shortcut key, and what the UI
 * reports to the input layer. DispatchPress returns the graphic that was hit, even when the click
 * goes to a button above it in the tree, while DispatchShortcut returns the button that took the
 * key. A blocking panel that fills the canvas cuts off everything under it on both routes. Most
 * tests call UISystem directly; two feed scripted input through stepped frames, so their
 * expectations depend on the exact number of steps.
 */
#include <string>

#include "UiFixture.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/internal/InputSystem.h"

using namespace engine;

namespace {

class PointerDispatchTest : public UiFixture {};

TEST_F(PointerDispatchTest, APressOnAButtonBehindABlockingPanelNeverReachesIt) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    MakeButton("Start", canvas->transform(), clicks);
    Image* overlay =
        MakePanel("Overlay", canvas->transform(), {1280, 720});  // later sibling: on top
    overlay->color = Color::clear();                             // invisible, still blocking

    EXPECT_EQ(UISystem::DispatchPress(ScreenAt()), overlay);
    EXPECT_EQ(clicks, 0);

    auto* group = overlay->gameObject()->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;  // the panel pattern's hidden state
    EXPECT_NE(UISystem::DispatchPress(ScreenAt()), overlay);
    EXPECT_EQ(clicks, 1);

    // The group blocks again, but the graphic's own flag is now off. Either one alone lets the
    // press through to the button, so the count moves on to 2.
    group->blocksRaycasts = true;
    overlay->raycastTarget = false;
    UISystem::DispatchPress(ScreenAt());
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerDispatchTest, ChildrenAndLaterSiblingsCatchBeforeEarlierOnes) {
    Canvas* canvas = MakeCanvas();
    Image* back = MakePanel("Back", canvas->transform(), {600, 400});
    Image* child = MakePanel("Child", back->transform(), {100, 100});
    Image* side = MakePanel("Side", canvas->transform(), {100, 100}, {200, 0});
    EXPECT_EQ(UISystem::DispatchPress(ScreenAt()), child);
    // x = 120 lies outside Child (-50 to 50) and Side (150 to 250) but inside Back (-300 to 300).
    EXPECT_EQ(UISystem::DispatchPress(ScreenAt({120, 0})), back);
    // Back covers this point too; Side wins as the later sibling.
    EXPECT_EQ(UISystem::DispatchPress(ScreenAt({200, 0})), side);
    // Beyond Back's right edge at 300 there is no graphic, and the canvas itself catches nothing.
    EXPECT_EQ(UISystem::DispatchPress(ScreenAt({500, 0})), nullptr);
    child->gameObject()->SetActive(false);
    EXPECT_EQ(UISystem::DispatchPress(ScreenAt()), back);
    // Child is still inactive, so with Back disabled nothing is left at the centre.
    back->SetEnabled(false);
    EXPECT_EQ(UISystem::DispatchPress(ScreenAt()), nullptr);
}

TEST_F(PointerDispatchTest, AHigherSortingOrderCanvasCatchesFirstWhateverItsCreationOrder) {
    // Made first but sorted higher, so a dispatcher that went by creation order would pick Menu
    // instead.
    Canvas* top = MakeCanvas("Popup", 10);
    Canvas* bottom = MakeCanvas("Hud", 0);
    int topClicks = 0, bottomClicks = 0;
    MakeButton("Close", top->transform(), topClicks);
    MakeButton("Menu", bottom->transform(), bottomClicks);
    UISystem::DispatchPress(ScreenAt());
    EXPECT_EQ(topClicks, 1);
    EXPECT_EQ(bottomClicks, 0);
    top->SetEnabled(false);  // a disabled canvas shows and catches nothing
    UISystem::DispatchPress(ScreenAt());
    EXPECT_EQ(bottomClicks, 1);
    std::vector<Graphic*> order = UISystem::DrawOrder();
    // An ASSERT, because order[0] is read next and an empty vector would make that undefined.
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(order[0]->name(), "Menu");
}

TEST_F(PointerDispatchTest, APressOnTheCaptionFiresTheButtonAboveIt) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    Button* button = MakeButton("Ok", canvas->transform(), clicks);
    auto* label = MakeRect("Label", button->transform(), {200, 80})->AddComponent<Text>();
    // The label fills the button's 200 x 80 and, as its child, catches first. The return value is
    // the label, yet the click climbs to the button on its parent.
    EXPECT_EQ(UISystem::DispatchPress(ScreenAt()), label);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerDispatchTest, ANonInteractableButtonSwallowsThePressWithoutFiring) {
    Canvas* canvas = MakeCanvas();
    int behind = 0, front = 0;
    // Both buttons have the same size and place, so only the later sibling, Front, keeps the press
    // from Behind. Being switched off stops its click but not its catching.
    MakeButton("Behind", canvas->transform(), behind);
    Button* button = MakeButton("Front", canvas->transform(), front);
    button->interactable = false;
    UISystem::DispatchPress(ScreenAt());
    EXPECT_EQ(front, 0);
    EXPECT_EQ(behind, 0);
}

TEST_F(PointerDispatchTest, ScriptedClicksAndShortcutKeysReachButtonsThroughTheInputLayer) {
    int clicks = 0, confirms = 0;
    LoadFixture([&] {
        Canvas* canvas = MakeCanvas();
        MakeButton("Prompt", canvas->transform(), clicks);
        Button* confirm =
            MakeButton("Confirm", canvas->transform(), confirms, {100, 40}, {0, -200});
        confirm->shortcuts = {KeyCode::Return};
    });
    Input::SetBackend(std::make_unique<ScriptedInput>(
        InputScript().Click(ScreenAt(), 0.1).Press(KeyCode::Return, 0.2).Press(KeyCode::E, 0.3)));
    // A step is 1/60 s, as 8 steps make 0.133 s. After 6 steps the click due at 0.1 s has not yet
    // arrived; the next two steps bring it in.
    Step(6);
    EXPECT_EQ(clicks, 0);
    Step(2);  // 0.133 s
    EXPECT_EQ(clicks, 1);
    Step(8);  // 0.267 s
    EXPECT_EQ(confirms, 1);
    // Runs well past the E key at 0.3 s. No button here is bound to E, and neither the click nor
    // Return may fire a second time, so both counts stay at 1.
    Step(30);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(confirms, 1);
}

class ShortcutRoutingTest : public UiFixture {
protected:
    // A button bound to exactly one key; the assignment replaces the whole list, so further keys
    // have to be appended afterwards.
    Button* Bound(const std::string& name, Transform* parent, int& clicks, KeyCode key,
                  Vector2 offset = {0, 0}) {
        Button* button = MakeButton(name, parent, clicks, {200, 80}, offset);
        button->shortcuts = {key};
        return button;
    }
};

TEST_F(ShortcutRoutingTest, OneKeyPressesOnlyTheTopmostButtonTheTopmostScreenExposes) {
    Canvas* hud = MakeCanvas("Hud", 0);
    Canvas* pause = MakeCanvas("Pause", 20);
    int hudReturn = 0, hudE = 0, resume = 0, secondResume = 0;
    Bound("HudReturn", hud->transform(), hudReturn, KeyCode::Return, {-300, 0});
    Bound("Prompt", hud->transform(), hudE, KeyCode::E, {300, 0});
    Image* panel = MakePanel("PausePanel", pause->transform(), {1280, 720});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    // The two Return buttons do not overlap, at y = -100 and y = 100. Which one is topmost
    // therefore follows from sibling order and not from what covers what.
    Bound("Resume", panel->transform(), secondResume, KeyCode::Return, {0, -100});
    Bound("ResumeTop", panel->transform(), resume, KeyCode::Return, {0, 100});  // later: on top

    EXPECT_EQ(UISystem::TopmostBlockingScreen(), panel);
    EXPECT_EQ(UISystem::DispatchShortcut(KeyCode::Return)->name(), "ResumeTop");
    // Nothing on the pause canvas uses E, and still the search must end at the panel instead of
    // going on to the hud.
    EXPECT_EQ(UISystem::DispatchShortcut(KeyCode::E), nullptr) << "the prompt is under the panel";
    EXPECT_EQ(resume, 1);
    EXPECT_EQ(secondResume + hudReturn + hudE, 0);

    // The panel pattern's hidden state: it neither blocks nor takes presses.
    group->alpha = 0;
    // The panel and its buttons stay active, so the group's settings alone must free the hud. The
    // next Return goes to HudReturn and resume stays at 1.
    group->interactable = group->blocksRaycasts = false;
    EXPECT_EQ(UISystem::TopmostBlockingScreen(), nullptr);
    EXPECT_EQ(UISystem::DispatchShortcut(KeyCode::Return)->name(), "HudReturn");
    EXPECT_EQ(UISystem::DispatchShortcut(KeyCode::E)->name(), "Prompt");
    EXPECT_EQ(resume, 1);
}

TEST_F(ShortcutRoutingTest, AButtonAnswersToEachOfItsKeysAndTheScreenDecidesWhichOneGetsThem) {
    Canvas* hud = MakeCanvas("Hud", 0);
    Canvas* pause = MakeCanvas("Pause", 20);
    int paused = 0, resumed = 0;
    Button* pauseButton = Bound("PauseButton", hud->transform(), paused, KeyCode::P, {500, 300});
    Image* panel = MakePanel("PausePanel", pause->transform(), {1280, 720});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    Button* resume = Bound("Resume", panel->transform(), resumed, KeyCode::Return);
    // Now bound to Return and P. P is also PauseButton's key, so which button gets it depends on
    // whether the panel is up.
    resume->shortcuts.push_back(KeyCode::P);

    EXPECT_EQ(UISystem::DispatchShortcut(KeyCode::P), resume);
    EXPECT_EQ(UISystem::DispatchShortcut(KeyCode::Return), resume);
    EXPECT_EQ(UISystem::DispatchShortcut(KeyCode::E), nullptr);
    EXPECT_EQ(resumed, 2);
    EXPECT_EQ(paused, 0) << "one press, one button";

    group->alpha = 0;
    group->interactable = group->blocksRaycasts = false;
    EXPECT_EQ(UISystem::DispatchShortcut(KeyCode::P), pauseButton);
    // Only the hidden Resume has Return, so nobody takes it; P above falls back to the hud's
    // button.
    EXPECT_EQ(UISystem::DispatchShortcut(KeyCode::Return), nullptr);
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(resumed, 2);
}

TEST_F(ShortcutRoutingTest, WhatCountsAsABlockingScreen) {
    Canvas* hud = MakeCanvas("Hud", 0);
    int clicks = 0;
    Bound("Prompt", hud->transform(), clicks, KeyCode::E);
    Canvas* top = MakeCanvas("Service", 32000);

    // A small blocking panel (the prompt's own kind) covers nothing else.
    Image* small = MakePanel("Small", top->transform(), {520, 150}, {0, 250});
    EXPECT_EQ(UISystem::TopmostBlockingScreen(), nullptr);
    EXPECT_NE(UISystem::DispatchShortcut(KeyCode::E), nullptr);
    small->gameObject()->SetActive(false);

    // A full-screen backdrop without a group (an advertisement's) covers everything under it.
    Image* backdrop = MakePanel("Backdrop", top->transform(), {1280, 720});
    EXPECT_EQ(UISystem::TopmostBlockingScreen(), backdrop);
    EXPECT_EQ(UISystem::DispatchShortcut(KeyCode::E), nullptr);
    EXPECT_EQ(UISystem::DispatchPress(ScreenAt()), backdrop);
    // Still 1 from the E press made while Small was up. The backdrop stopped both the key and the
    // press at the centre, where the prompt lies.
    EXPECT_EQ(clicks, 1);

    // One that lets presses through (no raycast target) is no screen.
    backdrop->raycastTarget = false;
    EXPECT_EQ(UISystem::TopmostBlockingScreen(), nullptr);
    EXPECT_NE(UISystem::DispatchShortcut(KeyCode::E), nullptr);
    EXPECT_EQ(clicks, 2);
}

// One row for a screen on another canvas; shown is the expected answer.
struct ScreenCase {
    const char* name;
    int sortingOrder;  // of the screen's canvas; the asking canvas has 5
    Vector2 size;
    bool active, raycastTarget;
    float alpha;  // of the screen's group
    bool blocks;  // its group's pointer blocking
    bool shown;
};

class ScreenShownAboveTest : public UiFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenShownAboveTest, AScreenOverTheCanvasIsOneThatIsUpOrComing) {
    const ScreenCase c = GetParam();
    Canvas* asking = MakeCanvas("Prompt", 5);
    Canvas* other = MakeCanvas("Other", c.sortingOrder);
    Image* screen = MakePanel("Screen", other->transform(), c.size);
    screen->raycastTarget = c.raycastTarget;
    screen->gameObject()->SetActive(c.active);
    auto* group = screen->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = c.alpha;
    group->blocksRaycasts = c.blocks;
    // The asking canvas sets the bar with its order of 5: a screen at 20 can count as above it,
    // one at 0 cannot.
    EXPECT_EQ(Engine::Current().GetOrAddSystem<UISystem>().IsScreenShownAbove(*asking), c.shown);
}

constexpr Vector2 kFull{1280, 720};

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenShownAboveTest,
    ::testing::Values(ScreenCase{"Open", 20, kFull, true, true, 1, true, true},
                      ScreenCase{"FadingIn", 20, kFull, true, true, 0.3f, false, true},
                      ScreenCase{"FadingOut", 20, kFull, true, true, 0.3f, true, true},
                      ScreenCase{"InvisibleButBlocking", 20, kFull, true, true, 0, true, true},
                      ScreenCase{"Hidden", 20, kFull, true, true, 0, false, false},
                      ScreenCase{"Inactive", 20, kFull, false, true, 1, true, false},
                      // The round transition's fade: drawn over everything, catching nothing.
                      ScreenCase{"FadeImage", 20, kFull, true, false, 1, true, false},
                      ScreenCase{"SmallPanel", 20, {520, 150}, true, true, 1, true, false},
                      ScreenCase{"UnderTheCanvas", 0, kFull, true, true, 1, true, false}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(ShortcutRoutingTest, TheFrameReportsScreensAndMissedPressesToTheInputLayer) {
    Image* panel = nullptr;
    int clicks = 0;
    LoadFixture([&] {
        Canvas* canvas = MakeCanvas();
        MakeButton("Button", canvas->transform(), clicks, {200, 80}, {0, -200});
        // Covers the button as a later sibling, so it starts inactive to let the first click
        // through.
        panel = MakePanel("Screen", canvas->transform(), {1280, 720});
        panel->gameObject()->SetActive(false);
    });
    Input::SetBackend(std::make_unique<ScriptedInput>(
        InputScript().Click(ScreenAt({0, -200}), 0).Click(ScreenAt({0, 200}), 0.1)));
    // The lambda returns a copy, so each call reads the report as it stands after the latest step.
    // The const reference keeps the lambda alive to the end of the test.
    const auto& report = [] { return Engine::Current().FindSystem<InputSystem>()->uiReport(); };
    Step(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(report().pressMissedUi);
    EXPECT_FALSE(report().blockingScreenUp);
    // The miss is reported for one frame only, so the steps must end on the frame of the second
    // click: 7 in all, with a click at 0.1 s. One step more and the flag is down again.
    Step(6);
    EXPECT_TRUE(report().pressMissedUi) << "a click into the corridor";
    Step(1);
    EXPECT_FALSE(report().pressMissedUi);
    panel->gameObject()->SetActive(true);
    // The report is refreshed by the frame, so activating the panel needs a step before it shows.
    Step(1);
    EXPECT_TRUE(report().blockingScreenUp);
}

}  // namespace
