/*
 * Checks when a button fires, where it finds its caption and how it tints what it draws. The press
 * tests build a small canvas tree, then call the button directly or send a press through
 * UISystem::DispatchPress at the centre pixel, where the centred rectangles lie. The click
 * counters are locals captured by reference in MakeButton's listener, so they must outlive any
 * press. The look tests dispatch nothing and only compare drawnColor() with a product of colours.
 */
#include <stdexcept>
#include <string>

#include "UiFixture.h"

using namespace engine;

namespace {

class ButtonTest : public UiFixture {};

TEST_F(ButtonTest, AButtonInANonInteractableGroupDoesNotFire) {
    Canvas* canvas = MakeCanvas();
    GameObject* panel = MakeRect("Panel", canvas->transform(), {600, 400});
    auto* group = panel->AddComponent<CanvasGroup>();
    int clicks = 0;
    Button* button = MakeButton("Ok", panel->transform(), clicks);
    group->interactable = false;
    EXPECT_FALSE(button->IsInteractableNow());
    // Pressed both directly and through the dispatcher, so the group's flag has to hold on either
    // path; the single count of 0 below covers both.
    button->Press();
    UISystem::DispatchPress(ScreenAt());
    EXPECT_EQ(clicks, 0);
    // Only the flag changes here, so the button must look at its group afresh for each press and
    // not keep an earlier answer.
    group->interactable = true;
    EXPECT_TRUE(button->IsInteractableNow());
    UISystem::DispatchPress(ScreenAt());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, NotInteractableWhileDisabledInactiveOrSwitchedOff) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    Button* button = MakeButton("Ok", canvas->transform(), clicks);
    button->interactable = false;
    EXPECT_FALSE(button->IsInteractableNow());
    // Each switch is put back before the next is tried, so every EXPECT_FALSE has exactly one
    // cause.
    button->interactable = true;
    button->SetEnabled(false);
    EXPECT_FALSE(button->IsInteractableNow());
    button->SetEnabled(true);
    button->gameObject()->SetActive(false);
    EXPECT_FALSE(button->IsInteractableNow());
    button->Press();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, CaptionIsFoundOnAnActiveDescendantAndNotOnAnInactiveOne) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    Button* button = MakeButton("Prompt", canvas->transform(), clicks);
    // Created before Row, so a depth-first search that ignored the active flag would return this
    // text and not Deep's.
    GameObject* hidden = MakeRect("Hidden", button->transform(), {10, 10});
    hidden->AddComponent<Text>()->text = "hidden";
    hidden->SetActive(false);
    GameObject* row = MakeRect("Row", button->transform(), {10, 10});
    Text* deep = MakeRect("Deep", row->transform(), {10, 10})->AddComponent<Text>();
    deep->text = "deep";
    EXPECT_EQ(button->caption(), deep);

    hidden->SetActive(true);  // earlier in depth-first order once active
    EXPECT_EQ(button->caption()->text, "hidden");
    hidden->SetActive(false);
    // Deep itself stays active; an inactive parent is enough to rule it out.
    row->SetActive(false);
    EXPECT_EQ(button->caption(), nullptr);

    Text* own = button->gameObject()->AddComponent<Text>();
    EXPECT_EQ(button->caption(), own);  // its own object comes first
}

TEST_F(ButtonTest, AThrowingListenerIsLoggedAndTheNextOneStillRuns) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    Button* button = MakeButton("Ok", canvas->transform(), clicks);
    // Registered after MakeButton's counting listener and before the one below, so the throw sits
    // between two listeners that must both still run. An exception that escaped would leave after
    // at 0.
    button->onClick.AddListener([] { throw std::runtime_error("listener failed"); });
    int after = 0;
    button->onClick.AddListener([&after] { ++after; });
    UISystem::DispatchPress(ScreenAt());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(log->Messages(LogLevel::Error).size(), 1u);
}

// One row of the look test. The expected value, dimmed, is the opposite of buttonInteractable in
// every row, whatever the group's flag says.
struct LookCase {
    const char* name;
    bool buttonInteractable;
    bool groupInteractable;
    float groupAlpha;
    bool dimmed;
};

class ButtonLookTest : public UiFixture, public ::testing::WithParamInterface<LookCase> {};

// Canvas > Panel (group) > Button (image) > Caption (text) > Key (text): all of it dims with
// the button's own flag, and the panel's opacity fades it on top.
TEST_P(ButtonLookTest, DrawnColourDimsWithTheButtonsOwnFlagOnly) {
    const LookCase c = GetParam();
    Canvas* canvas = MakeCanvas();
    GameObject* panel = MakeRect("Panel", canvas->transform(), {600, 400});
    auto* group = panel->AddComponent<CanvasGroup>();
    group->interactable = c.groupInteractable;
    group->alpha = c.groupAlpha;
    int clicks = 0;
    Button* button = MakeButton("Watch", panel->transform(), clicks);
    button->interactable = c.buttonInteractable;
    Image* background = button->GetComponent<Image>();
    background->color = Color(0.2f, 0.4f, 0.6f, 0.9f);
    Text* caption = MakeRect("Caption", button->transform(), {200, 80})->AddComponent<Text>();
    caption->color = Color(1, 0.9f, 0.8f, 1);
    Text* key = MakeRect("Key", caption->transform(), {40, 40})->AddComponent<Text>();
    key->color = Color(1, 0.85f, 0.4f, 1);
    // A sibling of the button in the same group: it takes the group's fade but must never take the
    // button's tint.
    Image* beside = MakePanel("Beside", panel->transform(), {50, 50}, {200, 0});
    beside->color = Color(0.5f, 0.5f, 0.5f, 1);

    // White leaves the products below unchanged, so the same four checks serve dimmed and undimmed
    // rows.
    const Color tint = c.dimmed ? Button::disabledTint : Color::white();
    const Graphic* const drawnByTheButton[] = {background, caption, key};
    for (const Graphic* g : drawnByTheButton) {
        const Color drawn = g->drawnColor();
        EXPECT_FLOAT_EQ(drawn.r, g->color.r * tint.r) << g->name();
        EXPECT_FLOAT_EQ(drawn.g, g->color.g * tint.g) << g->name();
        EXPECT_FLOAT_EQ(drawn.b, g->color.b * tint.b) << g->name();
        // In the InAGroupFadingIn row the background's alpha is 0.9 * 1 * 0.5 = 0.45.
        EXPECT_FLOAT_EQ(drawn.a, g->color.a * tint.a * c.groupAlpha) << g->name();
    }
    EXPECT_EQ(beside->drawnColor(), Color(0.5f, 0.5f, 0.5f, c.groupAlpha)) << "no button: as set";
}

// The name field becomes part of the test name, so it must be unique within the list and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Looks, ButtonLookTest,
    ::testing::Values(LookCase{"Usable", true, true, 1, false},
                      LookCase{"NotInteractable", false, true, 1, true},
                      LookCase{"NotInteractableFadingIn", false, false, 0.5f, true},
                      // A panel fading in switches its group off: its buttons fade, not dim.
                      LookCase{"InAGroupFadingIn", true, false, 0.5f, false}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
