// The desktop pointer over the real "GameScene": the SDL backend's mapping of the game's cursor
// and the screens onto the window's pointer, driven through a recording pointer window.
#include <gtest/gtest.h>

#include "Resource/Scripts/System/GameManager.h"
#include "Resource/Scripts/UI/PauseMenu.h"
#include "Resource/Scripts/UI/TutorialUI.h"
#include "e2e/FixtureCorridor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Cursor.h"
#include "engine/input/sdl/SdlInputBackend.h"
#include "scenes/Scenes.h"

using namespace engine;

namespace {

// Drives the SDL input backend with hand-fed key, click and motion events and checks what it tells
// the window about the pointer. The backend owns a pointer window that only records, and the
// fixture reads the recorded flags back through the shared PointerState. A check also sends mouse
// motion, so the flags and the player's view have to agree. SetUp loads the scene first, since the
// player is looked up in it, and each event needs frames played after it before its effect is
// read.
struct PointerState {
    bool captured = false;
    bool visible = true;
};

class RecordingPointer final : public PointerWindow {
public:
    explicit RecordingPointer(PointerState& state) : state_(state) {}
    void SetCaptured(bool captured) override { state_.captured = captured; }
    void SetVisible(bool visible) override { state_.visible = visible; }

private:
    // A reference, because the backend owns this object while the test reads the flags from its
    // own copy of the state.
    PointerState& state_;
};

class PointerMappingTest : public E2eFixture {
protected:
    void SetUp() override {
        Random::InitState(1);
        scenes::RegisterScenes();
        ASSERT_TRUE(driver.LoadScene("GameScene"));
        auto backend =
            std::make_unique<SdlInputBackend>(std::make_unique<RecordingPointer>(pointer));
        // Taken before the move below, which leaves the local pointer empty; Input owns the
        // backend from then on.
        sdl = backend.get();
        Input::SetBackend(std::move(backend));
        player = GameObject::FindWithTag("Player")->transform();
    }
    void Frames(int n) {
        Play([] { return false; }, n);
    }
    void Tap(KeyCode key) {
        // Press and release fall in separate frames, so one frame sees the key down and the next
        // Tap counts as a new press.
        sdl->OnKey(key, true);
        Frames(1);
        sdl->OnKey(key, false);
        Frames(1);
    }
    void Click(Vector2 pixel) {
        sdl->OnMouseButtonDown(pixel);
        Frames(3);
    }
    // Moves the mouse sideways for a frame; returns whether the body turned.
    bool MouseTurnsTheView() {
        const Vector3 before = player->forward();
        sdl->OnMouseMotion(40, 0);
        Frames(1);
        // Both vectors have unit length, so 1e-3 stands for a turn of about 0.06 degrees.
        return (player->forward() - before).magnitude() > 1e-3f;
    }
    void ExpectFree(const char* where) {
        EXPECT_FALSE(pointer.captured) << where;
        EXPECT_TRUE(pointer.visible) << where;
        EXPECT_FALSE(MouseTurnsTheView()) << where;
    }
    void ExpectCaptured(const char* where) {
        EXPECT_TRUE(pointer.captured) << where;
        EXPECT_FALSE(pointer.visible) << where;
        EXPECT_TRUE(MouseTurnsTheView()) << where;
    }
    bool PauseUp() { return game::PauseMenu::Instance()->pausePanel->blocksRaycasts; }

    PointerState pointer;
    SdlInputBackend* sdl = nullptr;
};

TEST_F(PointerMappingTest, CapturedInTheCorridorAndFreeUnderEveryScreen) {
    AdService::settings.drawPanels = true;
    Frames(30);
    ExpectFree("under the tutorial");
    // The window's pointer is free although the game asks for a lock, so the mapping cannot be a
    // plain copy of lockState.
    EXPECT_EQ(Cursor::lockState, CursorLockMode::Locked) << "the game's cursor stays locked";
    Tap(KeyCode::Return);
    Frames(30);
    ExpectCaptured("in the corridor");

    Tap(KeyCode::P);
    Frames(20);
    ASSERT_TRUE(PauseUp());
    ExpectFree("under the pause menu");
    Tap(KeyCode::Return);  // "계속하기": the interstitial comes up over the corridor
    ASSERT_TRUE(Play([] { return AdService::screensOpen() == 1; }, 10));
    Frames(2);
    ExpectFree("under the advertisement");
    Tap(KeyCode::Return);
    ASSERT_TRUE(Play([] { return AdService::screensOpen() == 0; }, 5));
    Frames(20);
    ExpectCaptured("after the last screen closed");
}

TEST_F(PointerMappingTest, EscapeFreesItUntilAClickIntoTheCorridor) {
    // With no advertisement to show, resuming leads straight back to the corridor.
    AdService::settings.outcome = AdOutcome::NoFill;
    Frames(30);
    Tap(KeyCode::Return);
    Frames(30);
    ASSERT_TRUE(pointer.captured);

    Tap(KeyCode::Escape);
    Frames(1);
    EXPECT_EQ(Cursor::lockState, CursorLockMode::None);
    ExpectFree("after Escape");
    Frames(30);
    ExpectFree("still, with no click");

    // A click on a button is no click into the corridor: the pause button opens the menu.
    const Vector2 pauseButton = ScreenCentre(*game::PauseMenu::Instance()->pauseButton);
    Click(pauseButton);
    Frames(20);
    ASSERT_TRUE(PauseUp());
    ExpectFree("under the pause menu");
    // Resuming is also a click on a button, so it must not capture the pointer either.
    Click(ScreenCentre(*game::PauseMenu::Instance()->resumeButton));
    Frames(20);
    ASSERT_FALSE(PauseUp());
    ExpectFree("back in the corridor after Escape");

    Click({640, 300});  // the corridor, where no UI is
    ExpectCaptured("after a click into the corridor");
    EXPECT_EQ(Cursor::lockState, CursorLockMode::None) << "the game's cursor state is unchanged";
    EXPECT_TRUE(Cursor::visible);

    // lockState is already None here, so freeing the pointer cannot rest on a change from Locked.
    Tap(KeyCode::Escape);
    Frames(1);
    ExpectFree("after a second Escape");
}

}  // namespace
