// The real "GameScene" played through a script as through the window's mouse: a held look axis
// turns the player only while the pointer would be captured, and a click on a captured pointer
// presses where the hidden pointer aims, at the screen centre.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Resource/Scripts/System/InteractionManager.h"
#include "Resource/Scripts/System/PopupUI.h"
#include "Resource/Scripts/UI/PauseMenu.h"
#include "Resource/Scripts/UI/TutorialUI.h"
#include "e2e/FixtureCorridor.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "scenes/Corridor.h"
#include "scenes/Furniture.h"

using namespace engine;

namespace {

// Plays the real scene from input scripts and checks when a held look axis turns the player and
// where a click lands. A LookCase is a row of functions: one plays up to a place, one returns the
// events that leave it, one tells when that has worked. A single parameterised test runs each row
// the same way, so a new place needs its functions and a row in the table. The helpers install a
// new script for each action, so anything held across an action has to be in the same script.
class ScriptedPointerTest;

// Where a script holds "Mouse X", and how a player leaves that place again: the leaving events
// join the held axis in one script, so the same held value meets the pointer before and after.
struct LookCase {
    // Also becomes the test's name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    void (*bringUp)(ScriptedPointerTest&);  // loads the scene and plays up to there
    bool turnsThere;
    // Called after bringUp, so it can read the positions of buttons that are on screen by then.
    InputScript (*leave)(ScriptedPointerTest&, double at);
    bool (*left)(ScriptedPointerTest&);  // played until it holds, after the leaving events
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in LookCase's namespace;
// without it a failing case would print as raw bytes.
void PrintTo(const LookCase& c, std::ostream* os) {
    *os << c.name;
}

class ScriptedPointerTest : public E2eFixture {
public:
    // Seconds into the script; at 60 frames a second this is frame 30.
    static constexpr double kLeaveAt = 0.5;

    void LoadGameScene() {
        Random::InitState(1);
        LoadRealGameScene();
    }
    void Settle() {
        Play([] { return false; }, 2);
    }
    // Whether the player's view turns over the next frames.
    bool TurnsOver(int frames) {
        const Vector3 before = player->forward();
        Play([] { return false; }, frames);
        return (player->forward() - before).magnitude() > 1e-3f;
    }
    // Walks only towards larger z, for at most 15 seconds, and the empty script afterwards lets go
    // of the axis; without it the player would walk on past the place.
    void WalkTo(float z) {
        Script(InputScript().Hold("Vertical", 1, 0));
        ASSERT_TRUE(Play([&] { return player->position().z >= z; }, 60 * 15)) << "z " << z;
        Script(InputScript());
        Settle();
    }
    Button* PromptButton() { return game::InteractionManager::Instance()->interactButton.Get(); }
    void WaitForPrompt(const std::string& label) {
        ASSERT_TRUE(Play(
            [&] {
                // The label alone is not enough: the button must also take a press, or the key
                // that follows could be lost.
                return PromptButton()->caption()->text == label &&
                       PromptButton()->IsInteractableNow();
            },
            90))
            << "the prompt shows \"" << PromptButton()->caption()->text << "\"";
    }
    void Press(KeyCode key) {
        Script(InputScript().Press(key, 0));
        Settle();
    }
    // Searches only entries from the given index on. A caller notes the log's size before acting,
    // so with 40 entries noted, the search begins at entry 40 and earlier rounds do not count.
    bool RoundStartedSince(size_t line) const {
        for (size_t i = line; i < log->entries.size(); ++i)
            if (log->entries[i].message.find("층] 이상현상") != std::string::npos) return true;
        return false;
    }
    static CanvasGroup* PausePanel() { return game::PauseMenu::Instance()->pausePanel.Get(); }
    static CanvasGroup* Popup() { return game::PopupUI::Instance()->canvasGroup.Get(); }

    static void InTheOpenCorridor(ScriptedPointerTest& t) {
        t.LoadGameScene();
        t.ConfirmTutorial();
        t.Settle();
    }
    static void UnderTheTutorial(ScriptedPointerTest& t) {
        t.LoadGameScene();
        ASSERT_TRUE(t.Play(
            [] { return game::TutorialUI::Instance()->confirmButton->IsInteractableNow(); }, 120));
        t.Settle();
    }
    static void UnderThePauseMenu(ScriptedPointerTest& t) {
        AdService::settings.outcome = AdOutcome::NoFill;  // "계속하기" resumes at once
        t.LoadGameScene();
        t.ConfirmTutorial();
        t.Press(KeyCode::P);
        ASSERT_TRUE(t.Play([] { return PausePanel()->blocksRaycasts; }, 60));
        t.Settle();
    }
    static void UnderTheNote(ScriptedPointerTest& t) {
        t.LoadGameScene();
        t.ConfirmTutorial();
        t.WalkTo(scenes::furniture::kNoteZ);
        t.WaitForPrompt("Examine");
        t.Press(KeyCode::E);
        ASSERT_TRUE(t.Play([] { return Popup()->blocksRaycasts; }, 60));
        t.Settle();
    }
    // Floor 0's verdict at the end door brings up the interstitial before the next floor.
    static void UnderAnAdvertisement(ScriptedPointerTest& t) {
        t.LoadGameScene();
        t.ConfirmTutorial();
        t.WalkTo(scenes::corridor::kEndZ - 1.2f);
        t.WaitForPrompt("이상 없음");
        // Noted before the key press, so the line of the round it starts cannot fall before the
        // mark.
        size_t lines = t.log->entries.size();
        t.Press(KeyCode::E);
        ASSERT_TRUE(t.Play([&] { return t.RoundStartedSince(lines); }, 300)) << "floor 0";
        // The second verdict can only bring up an advertisement that has finished loading.
        ASSERT_TRUE(t.Play([&] { return t.log->Contains("전면 광고 로드 성공"); }, 60));
        t.WalkTo(scenes::corridor::kEndZ - 1.2f);
        t.WaitForPrompt("이상 없음");
        t.Press(KeyCode::E);
        ASSERT_TRUE(t.Play([] { return AdService::screensOpen() == 1; }, 60));
        // Noted while the advertisement is up, so floor 0's own start line cannot pass for the
        // next round in NextRoundStarted.
        t.roundLines = t.log->entries.size();
        t.Settle();
    }
    static void AfterEscape(ScriptedPointerTest& t) {
        t.LoadGameScene();
        t.ConfirmTutorial();
        t.Press(KeyCode::Escape);
        ASSERT_EQ(Cursor::lockState, CursorLockMode::None);
    }

    static InputScript StayingThere(ScriptedPointerTest&, double) { return {}; }
    static InputScript PressingReturn(ScriptedPointerTest&, double at) {
        return InputScript().Press(KeyCode::Return, at);
    }
    static InputScript ClickingClose(ScriptedPointerTest&, double at) {
        // The centre is worked out when this is called, with the note already up.
        return InputScript().Click(ScreenCentre(*game::PopupUI::Instance()->closeButton), at);
    }
    static InputScript ClickingIntoTheCorridor(ScriptedPointerTest&, double at) {
        return InputScript().Click({640, 300}, at);  // where no UI is
    }

    // For places with no screen to wait for; the frames played around the check let the events
    // take effect.
    static bool Always(ScriptedPointerTest&) { return true; }
    static bool TutorialGone(ScriptedPointerTest&) {
        return !game::TutorialUI::Instance()->canvasGroup->gameObject()->activeSelf();
    }
    // Both are needed: the panel no longer catches clicks and game time runs again.
    static bool Resumed(ScriptedPointerTest&) {
        return !PausePanel()->blocksRaycasts && Time::timeScale == 1;
    }
    static bool NoteClosed(ScriptedPointerTest&) { return Popup()->alpha == 0; }
    // A closed advertisement is not enough, as the next round starts only after it.
    static bool NextRoundStarted(ScriptedPointerTest& t) {
        return AdService::screensOpen() == 0 && t.RoundStartedSince(t.roundLines);
    }

    size_t roundLines = 0;
};

class ScriptedLookTest : public ScriptedPointerTest,
                         public ::testing::WithParamInterface<LookCase> {};

TEST_P(ScriptedLookTest, AHeldLookAxisTurnsOnlyWhileThePointerWouldBeCaptured) {
    const LookCase& c = GetParam();
    c.bringUp(*this);
    // A failed ASSERT inside bringUp returns only from that function, so the test has to stop
    // itself here.
    if (HasFatalFailure()) return;
    Script(c.leave(*this, kLeaveAt).Hold("Mouse X", 1, 0));
    // 0.5 * 60 - 5 gives 25 frames, which end before the leaving event is due; the 5 frames below
    // reach it at frame 30.
    EXPECT_EQ(TurnsOver(static_cast<int>(kLeaveAt * 60) - 5), c.turnsThere);
    Play([] { return false; }, 5);
    // Up to 15 seconds, which has to cover an advertisement and the transition after it.
    ASSERT_TRUE(Play([&] { return c.left(*this); }, 900)) << "never left";
    Settle();
    EXPECT_TRUE(TurnsOver(10)) << "the same held value, once the pointer is captured";
}

using T = ScriptedPointerTest;
INSTANTIATE_TEST_SUITE_P(
    Places, ScriptedLookTest,
    ::testing::Values(
        LookCase{"InTheOpenCorridor", T::InTheOpenCorridor, true, T::StayingThere, T::Always},
        LookCase{"UnderTheTutorial", T::UnderTheTutorial, false, T::PressingReturn,
                 T::TutorialGone},
        LookCase{"UnderThePauseMenu", T::UnderThePauseMenu, false, T::PressingReturn, T::Resumed},
        LookCase{"UnderTheNote", T::UnderTheNote, false, T::ClickingClose, T::NoteClosed},
        LookCase{"UnderAnAdvertisement", T::UnderAnAdvertisement, false, T::PressingReturn,
                 T::NextRoundStarted},
        LookCase{"AfterEscapeUntilAClickIntoTheCorridor", T::AfterEscape, false,
                 T::ClickingIntoTheCorridor, T::Always}),
    [](const ::testing::TestParamInfo<LookCase>& p) { return p.param.name; });

TEST_F(ScriptedPointerTest, AClickOnACapturedPointerPressesAtTheCentreNotWhereTheScriptSays) {
    LoadGameScene();
    ConfirmTutorial();
    WalkTo(scenes::corridor::kEndZ - 1.2f);
    WaitForPrompt("이상 없음");
    const Vector2 prompt = ScreenCentre(*PromptButton());
    // Pixel y grows downwards and 360 is the middle of a 720 high window. Were the prompt near the
    // centre, a click there would hit it either way and the test would show nothing.
    ASSERT_GT(prompt.y - 360, 100) << "the prompt lies well below the centre";

    Script(InputScript().Click(prompt, 0));
    Play([] { return false; }, 30);
    // Still -1, the tutorial round; a press on the prompt would have moved on to floor 0.
    EXPECT_EQ(gm->GetCurrentFloor(), -1) << "the captured click missed the prompt";

    // Freed by Escape, the pointer clicks where it stands.
    Press(KeyCode::Escape);
    ASSERT_TRUE(PromptButton()->IsInteractableNow());
    // The same click at the same pixel as before, so only the freed pointer can account for the
    // different result.
    Script(InputScript().Click(prompt, 0));
    ASSERT_TRUE(Play([&] { return gm->GetCurrentFloor() == 0; }, 30));
}

}  // namespace
