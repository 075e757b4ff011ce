/*
 * Drives the engine's real-time and screenshot paths and its SDL input translation without a user
 * at the keyboard. The screenshot and window tests build small scenes whose behaviours count their
 * own updates, which shows how many frames ran. The input tests feed hand-made SDL events to
 * HandleEvent, then call BeginFrame and ReadFrame, and read the result from the InputFrame. That
 * order matters: events gathered between two reads belong to the later frame, and a further read
 * without events shows what persists and what is used up.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "EngineFixture.h"
#include "engine/app/OffscreenRenderer.h"
#include "engine/app/WindowedDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputFrame.h"
#include "engine/input/sdl/SdlInputBackend.h"
#include "engine/render/Camera.h"

namespace {

using namespace engine;

// Width and height from a PNG's header.
std::pair<int, int> PngSize(const std::string& path) {
    // The 8-byte signature and the 8 bytes of chunk length and type come first, so the width
    // starts at 16, the height at 20, and 24 bytes are enough. If the file can't be opened, the
    // zeroed header gives {0, 0} and the caller's comparison fails.
    std::ifstream file(path, std::ios::binary);
    unsigned char header[24] = {};
    file.read(reinterpret_cast<char*>(header), sizeof header);
    // PNG stores its integers with the high byte first. For a width of 1280 the bytes are 0, 0, 5,
    // 0, and 5 << 8 gives 1280; for 720 they are 0, 0, 2, 208, giving 512 + 208.
    auto be = [&header](int at) {
        return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    return {be(16), be(20)};
}

class ScreenshotTest : public EngineFixture {};

TEST_F(ScreenshotTest, RendersTheLastOfNFramesToAPng) {
    int frames = 0;
    class Counter : public Behaviour {
    public:
        // Must be set before the first Update, which dereferences it; the scene builder does so
        // right after adding the component.
        int* count = nullptr;
        void Update() override { ++*count; }
    };
    LoadFixture([&frames] {
        GameObject* eye = GameObject::Create("Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<Camera>()->backgroundColor = {0.2f, 0.4f, 0.6f, 1};
        eye->AddComponent<Counter>()->count = &frames;
    });
    const std::string path = "screenshot-test.png";
    // A picture left by an earlier run would otherwise satisfy the size check even if nothing was
    // written.
    std::remove(path.c_str());
    ASSERT_TRUE(RenderScreenshot(driver, 5, path));
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(PngSize(path), std::make_pair(1280, 720));
}

class Quitter : public Behaviour {
public:
    WindowedDriver* driver = nullptr;
    int frames = 0;
    void Update() override {
        // Asking to quit from inside an update lets the test check that the fifth frame is the
        // last: a further update would raise the count to 6.
        if (++frames == 5) driver->Quit();
    }
};

TEST(WindowedDriver, OpensRunsRealTimeFramesAndQuits) {
    WindowedDriver window;
    Quitter* quitter = nullptr;
    // The builder takes the locals by reference and fills in quitter when LoadScene runs it, so
    // the pointer is usable only after that call. Reading it after Run relies on the scene's
    // objects outliving the loop.
    SceneManager::RegisterScene("WindowedFixture", [&] {
        GameObject* eye = GameObject::Create("Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<Camera>();
        quitter = eye->AddComponent<Quitter>();
        quitter->driver = &window;
    });
    ASSERT_TRUE(window.Open());
    EXPECT_EQ(Screen::width, 1280);
    EXPECT_EQ(Screen::height, 720);
    ASSERT_TRUE(window.LoadScene("WindowedFixture"));
    window.Run();
    EXPECT_EQ(quitter->frames, 5);
}

SDL_Event Key(Uint32 type, SDL_Keycode sym) {
    // Zeroing the event leaves key.repeat at 0, so a key-down made here counts as a fresh press.
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    return e;
}

// Records what the backend asks of the window's pointer, so no real pointer is touched.
struct RecordingPointer final : PointerWindow {
    // Points at a flag the creator owns, which must outlive the backend holding this object. Tests
    // that look at the flag declare it before the backend, so it is destroyed later.
    bool* captured;
    explicit RecordingPointer(bool* capturedFlag) : captured(capturedFlag) {}
    void SetCaptured(bool c) override { *captured = c; }
    void SetVisible(bool) override {}
};
std::unique_ptr<PointerWindow> NoPointer() {
    // Static, so the flag outlives each backend that writes to it. Its value is never read.
    static bool ignored = false;
    return std::make_unique<RecordingPointer>(&ignored);
}

struct AxisCase {
    std::vector<SDL_Keycode> held;
    float horizontal, vertical;
};

TEST(SdlInputBackend, MovementKeysMakeTheAxes) {
    const AxisCase cases[] = {
        {{SDLK_w}, 0, 1},
        {{SDLK_s}, 0, -1},
        {{SDLK_a}, -1, 0},
        {{SDLK_d}, 1, 0},
        {{SDLK_UP, SDLK_RIGHT}, 1, 1},
        {{SDLK_DOWN, SDLK_LEFT}, -1, -1},
        {{SDLK_a, SDLK_d}, 0, 0},   // opposite keys cancel
        {{SDLK_w, SDLK_UP}, 0, 1},  // both of a pair count once
    };
    for (const AxisCase& c : cases) {
        // A new backend for each case keeps keys from one case out of the next.
        SdlInputBackend backend(NoPointer());
        InputFrame frame;
        for (SDL_Keycode k : c.held) backend.HandleEvent(Key(SDL_KEYDOWN, k));
        frame.BeginFrame();
        backend.ReadFrame(frame);
        EXPECT_EQ(frame.axis("Horizontal"), c.horizontal);
        EXPECT_EQ(frame.axis("Vertical"), c.vertical);
        // Released again: back to rest.
        for (SDL_Keycode k : c.held) backend.HandleEvent(Key(SDL_KEYUP, k));
        frame.BeginFrame();
        backend.ReadFrame(frame);
        EXPECT_EQ(frame.axis("Horizontal"), 0);
        EXPECT_EQ(frame.axis("Vertical"), 0);
    }
}

TEST(SdlInputBackend, ATapWithinOneFrameStillGoesDown) {
    SdlInputBackend backend(NoPointer());
    InputFrame frame;
    backend.HandleEvent(Key(SDL_KEYDOWN, SDLK_e));
    backend.HandleEvent(Key(SDL_KEYUP, SDLK_e));
    frame.BeginFrame();
    backend.ReadFrame(frame);
    // Press and release both arrive before the read, so the press has to be remembered apart from
    // the held state. The second read shows that it is reported for one frame only.
    EXPECT_TRUE(frame.wentDown(KeyCode::E));
    EXPECT_FALSE(frame.held(KeyCode::E));
    frame.BeginFrame();
    backend.ReadFrame(frame);
    EXPECT_FALSE(frame.wentDown(KeyCode::E));
}

TEST(SdlInputBackend, KeyRepeatsAreNotNewPresses) {
    SdlInputBackend backend(NoPointer());
    InputFrame frame;
    backend.HandleEvent(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    frame.BeginFrame();
    backend.ReadFrame(frame);
    EXPECT_TRUE(frame.wentDown(KeyCode::Escape));
    SDL_Event repeat = Key(SDL_KEYDOWN, SDLK_ESCAPE);
    // SDL marks the key-downs it generates while a key stays pressed with a non-zero repeat. Such
    // an event must leave the key held without reporting another press.
    repeat.key.repeat = 1;
    backend.HandleEvent(repeat);
    frame.BeginFrame();
    backend.ReadFrame(frame);
    EXPECT_FALSE(frame.wentDown(KeyCode::Escape));
    EXPECT_TRUE(frame.held(KeyCode::Escape));
}

TEST(SdlInputBackend, MouseMotionMakesTheLookAxesOncePerFrameWhileCaptured) {
    bool captured = false;
    SdlInputBackend backend(std::make_unique<RecordingPointer>(&captured));
    // The lock state is shared by the whole process, so the test sets it back to None at its end.
    Cursor::lockState = CursorLockMode::Locked;
    InputFrame frame;
    frame.BeginFrame();
    backend.ReadFrame(frame);  // the game's locked cursor captures the pointer
    ASSERT_TRUE(captured);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    // The two events add up before the read: 12 + 12 = 24 counts give 2.4, so one count is worth
    // 0.1. Vertically -4 - 4 = -8 gives +0.8, because SDL's y grows downwards while the look axis
    // grows upwards.
    motion.motion.xrel = 12;
    motion.motion.yrel = -4;  // the mouse moved up
    backend.HandleEvent(motion);
    backend.HandleEvent(motion);
    frame.BeginFrame();
    backend.ReadFrame(frame);
    EXPECT_FLOAT_EQ(frame.axis("Mouse X"), 2.4f);
    EXPECT_FLOAT_EQ(frame.axis("Mouse Y"), 0.8f);
    frame.BeginFrame();
    backend.ReadFrame(frame);
    EXPECT_EQ(frame.axis("Mouse X"), 0);
    EXPECT_EQ(frame.axis("Mouse Y"), 0);
    Cursor::lockState = CursorLockMode::None;
}

TEST(SdlInputBackend, LeftClicksArePointerPresses) {
    bool captured = false;
    SdlInputBackend backend(std::make_unique<RecordingPointer>(&captured));
    InputFrame frame;
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 640;
    click.button.y = 100;
    backend.HandleEvent(click);
    // The same event is sent again with the other button; the single press expected below shows
    // that it was filtered out.
    click.button.button = SDL_BUTTON_RIGHT;
    backend.HandleEvent(click);
    frame.BeginFrame();
    backend.ReadFrame(frame);
    ASSERT_EQ(frame.pointerPresses().size(), 1u);
    EXPECT_EQ(frame.pointerPresses()[0], Vector2(640, 100));
}

TEST(SdlInputBackend, LosingTheFocusLetsHeldKeysGo) {
    SdlInputBackend backend(NoPointer());
    InputFrame frame;
    backend.HandleEvent(Key(SDL_KEYDOWN, SDLK_w));
    frame.BeginFrame();
    backend.ReadFrame(frame);
    ASSERT_EQ(frame.axis("Vertical"), 1);
    // No key-up is sent for W. The focus event alone has to clear it, or the axis would stay at 1.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    backend.HandleEvent(focus);
    frame.BeginFrame();
    backend.ReadFrame(frame);
    EXPECT_EQ(frame.axis("Vertical"), 0);
    EXPECT_FALSE(frame.held(KeyCode::W));
}

TEST(SdlInputBackend, KeysTheScenesBind) {
    // Both Enter keys map to one code, and F1 stands for the keys without a mapping, which give
    // None.
    const std::pair<SDL_Keycode, KeyCode> cases[] = {
        {SDLK_e, KeyCode::E},           {SDLK_p, KeyCode::P},
        {SDLK_RETURN, KeyCode::Return}, {SDLK_KP_ENTER, KeyCode::Return},
        {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},      {SDLK_z, KeyCode::Z},
        {SDLK_F11, KeyCode::F11},       {SDLK_F1, KeyCode::None},
    };
    for (auto [sym, key] : cases) EXPECT_EQ(KeyCodeFromSdl(sym), key) << sym;
}

}  // namespace
