// The real "GameScene" drawn offscreen with a screen over the prompt: while the screen comes in
// and while it is up, the prompt's rectangle holds exactly what it holds with the prompt's canvas
// switched off, and E reaches nothing; once the screen has gone the prompt is back for what is
// still in reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "OffscreenEnvironment.h"
#include "Resource/Scripts/System/InteractionManager.h"
#include "Resource/Scripts/System/PopupUI.h"
#include "Resource/Scripts/UI/ClearUI.h"
#include "Resource/Scripts/UI/PauseMenu.h"
#include "Resource/Scripts/UI/TutorialUI.h"
#include "e2e/FixtureCorridor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/Corridor.h"
#include "scenes/Furniture.h"

using namespace engine;

namespace {

[[maybe_unused]] auto* const gEnvironment = OffscreenEnvironment::Add(1280, 720);

enum class Screen { NotePopup, PauseMenu, Tutorial, ClosingScreen };

struct ScreenCase {
    const char* name;
    Screen screen;
    bool leaves;  // the closing screen stays until a scene loads
};

class PromptUnderScreensTest : public E2eFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(gRenderer && gRenderer->ok());
        gRenderer->renderEveryFrame = false;
        AdService::settings.outcome = AdOutcome::NoFill;  // resume goes on at once
        Random::InitState(1);
        LoadRealGameScene();
        gRenderer->Attach(driver.engine());
        ConfirmTutorial();
        prompt = game::InteractionManager::Instance().Get();
        prompt->interactButton->onClick.AddListener([this] { ++promptPresses; });
    }
    void TearDown() override { gRenderer->Detach(); }

    // Brings the player where the prompt is up, then opens the screen: the note's pop-up and the
    // pause menu through their keys, the tutorial and the closing screen as the round controller
    // shows them.
    void Open(Screen screen) {
        if (screen == Screen::NotePopup) {
            StandAt(scenes::furniture::kNoteZ, "Examine");
            Press(KeyCode::E);
            return;
        }
        StandAt(scenes::corridor::kEndZ - 1.2f, "이상 없음");
        if (screen == Screen::PauseMenu) Press(KeyCode::P);
        if (screen == Screen::Tutorial) game::TutorialUI::Instance()->Show({});
        if (screen == Screen::ClosingScreen) game::ClearUI::Instance()->Show();
    }
    void Leave(Screen screen) {
        Press(screen == Screen::NotePopup ? KeyCode::Escape : KeyCode::Return);
        ASSERT_TRUE(Play(
            [&] {
                CanvasGroup* g = Group(screen);
                return (g->alpha == 0 && !g->blocksRaycasts) ||
                       !g->gameObject()->activeInHierarchy();
            },
            60));
    }
    static CanvasGroup* Group(Screen screen) {
        switch (screen) {
            case Screen::NotePopup:
                return game::PopupUI::Instance()->canvasGroup.Get();
            case Screen::PauseMenu:
                return game::PauseMenu::Instance()->pausePanel.Get();
            case Screen::Tutorial:
                return game::TutorialUI::Instance()->canvasGroup.Get();
            case Screen::ClosingScreen:
                return game::ClearUI::Instance()->canvasGroup.Get();
        }
        return nullptr;
    }

    void StandAt(float z, const std::string& label) {
        player->SetPosition({0, 1, z});
        ASSERT_TRUE(Play([&] { return Caption() == label && PromptButtonUsable(); }, 60))
            << "the prompt shows \"" << Caption() << "\"";
    }
    void Press(KeyCode key) {
        Script(InputScript().Press(key, 0));
        Step();
    }
    std::string Caption() const { return prompt->interactButton->caption()->text; }
    bool PromptButtonUsable() const { return prompt->interactButton->IsInteractableNow(); }
    // The prompt's own fade: what it would show were nothing over it.
    float PromptAlpha() const { return prompt->interactUI->GetComponent<CanvasGroup>()->alpha; }

    // Pixels of the prompt's rectangle (the pop-up's "닫기" stands in it) that differ from the
    // same world drawn without the prompt. The frame is left in the test's temporary directory.
    int PromptPixelsDrawn(const std::string& when) {
        Canvas* canvas = GameObject::Find("PromptCanvas")->GetComponent<Canvas>();
        gRenderer->RenderNow();
        const std::vector<uint8_t> with = gRenderer->ReadPixels();
        gRenderer->SavePng(::testing::TempDir() + "prompt-" + GetParam().name + "-" + when +
                           ".png");
        canvas->SetEnabled(false);
        gRenderer->RenderNow();
        const std::vector<uint8_t> without = gRenderer->ReadPixels();
        canvas->SetEnabled(true);

        const auto r = prompt->interactUI->GetComponent<RectTransform>()->canvasRect();
        const int width = gRenderer->width(), height = gRenderer->height();
        const float s = Canvas::scaleFactor();
        const int x0 = std::max(0, static_cast<int>(r.x * s));
        const int x1 = std::min(width, static_cast<int>((r.x + r.width) * s));
        const int y0 = std::max(0, height - static_cast<int>((r.y + r.height) * s));
        const int y1 = std::min(height, height - static_cast<int>(r.y * s));
        int drawn = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const size_t i = (static_cast<size_t>(y) * width + x) * 4;
                for (int c = 0; c < 3; ++c)
                    if (std::abs(with[i + c] - without[i + c]) > 3) {
                        ++drawn;
                        break;
                    }
            }
        return drawn;
    }

    game::InteractionManager* prompt = nullptr;
    int promptPresses = 0;
};

TEST_P(PromptUnderScreensTest, NothingOfThePromptShowsOrTakesEWhileAScreenComesInOrIsUp) {
    const ScreenCase c = GetParam();
    Open(c.screen);
    const int opened = promptPresses;  // the note opens through the prompt
    CanvasGroup* group = Group(c.screen);
    ASSERT_TRUE(Play([&] { return group->alpha > 0.2f; }, 30));
    ASSERT_LT(group->alpha, 1.0f);
    ASSERT_FALSE(group->blocksRaycasts) << "still coming in: it catches nothing yet";
    ASSERT_GT(PromptAlpha(), 0.5f) << "the prompt has something to offer behind it";
    EXPECT_EQ(PromptPixelsDrawn("coming"), 0);
    Press(KeyCode::E);
    EXPECT_EQ(promptPresses, opened) << "E through a screen coming in";

    ASSERT_TRUE(Play([&] { return group->alpha == 1 && group->blocksRaycasts; }, 60));
    ASSERT_GT(PromptAlpha(), 0.5f);
    EXPECT_EQ(PromptPixelsDrawn("up"), 0);
    if (!c.leaves) return;

    Leave(c.screen);
    EXPECT_GT(PromptPixelsDrawn("gone"), 1000) << "the prompt is back";
    EXPECT_TRUE(PromptButtonUsable());
    Press(KeyCode::E);
    EXPECT_EQ(promptPresses, opened + 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, PromptUnderScreensTest,
                         ::testing::Values(ScreenCase{"NotePopup", Screen::NotePopup, true},
                                           ScreenCase{"PauseMenu", Screen::PauseMenu, true},
                                           ScreenCase{"Tutorial", Screen::Tutorial, true},
                                           ScreenCase{"ClosingScreen", Screen::ClosingScreen,
                                                      false}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
