#include <stdexcept>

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
    button->Press();
    UISystem::DispatchPress(ScreenAt());
    EXPECT_EQ(clicks, 0);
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
    row->SetActive(false);
    EXPECT_EQ(button->caption(), nullptr);

    Text* own = button->gameObject()->AddComponent<Text>();
    EXPECT_EQ(button->caption(), own);  // its own object comes first
}

TEST_F(ButtonTest, AThrowingListenerIsLoggedAndTheNextOneStillRuns) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    Button* button = MakeButton("Ok", canvas->transform(), clicks);
    button->onClick.AddListener([] { throw std::runtime_error("listener failed"); });
    int after = 0;
    button->onClick.AddListener([&after] { ++after; });
    UISystem::DispatchPress(ScreenAt());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(log->Messages(LogLevel::Error).size(), 1u);
}

}  // namespace
