/*
 * Collects SDL events between frames and plays them into the InputFrame once per frame. The event
 * handlers queue key changes and pointer presses and add up mouse motion, and ReadFrame hands
 * these over and empties them. The PointerCapture state links the two sides: the handlers consult
 * it to place clicks and to drop motion, while UpdatePointer brings it up to date at the start of
 * ReadFrame and passes changes on to the pointer window.
 */
#include "engine/input/sdl/SdlInputBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/input/InputFrame.h"

namespace engine {

namespace {

class SdlPointerWindow final : public PointerWindow {
public:
    void SetCaptured(bool captured) override {
        SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
    }
    void SetVisible(bool visible) override { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }
};

}  // namespace

// Letters and digits map by their offset, so KeyCode must keep A to Z and Alpha0 to Alpha9 in
// unbroken runs: SDLK_c is 2 past SDLK_a and gives KeyCode::A + 2.
KeyCode KeyCodeFromSdl(int sym) {
    if (sym >= SDLK_a && sym <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
    switch (sym) {
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_F11:
            return KeyCode::F11;
        default:
            return KeyCode::None;
    }
}

SdlInputBackend::SdlInputBackend(std::unique_ptr<PointerWindow> pointer)
    : pointer_(pointer ? std::move(pointer) : std::make_unique<SdlPointerWindow>()) {}

SdlInputBackend::~SdlInputBackend() = default;

void SdlInputBackend::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A key held down makes SDL send more key-down events marked as repeats; without this
            // test each would count as a new press.
            if (!event.key.repeat)
                OnKey(KeyCodeFromSdl(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION:
            OnMouseMotion(static_cast<float>(event.motion.xrel),
                          static_cast<float>(event.motion.yrel));
            break;
        case SDL_MOUSEBUTTONDOWN: {
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // Window points to drawable pixels (they differ on high-density screens).
            float scaleX = 1, scaleY = 1;
            // A window 800 points wide with 1600 drawable pixels gives a scale of 2, so a click at
            // x 100 lands at pixel 200. With no window found or a zero size the scale stays 1.
            if (SDL_Window* window = SDL_GetWindowFromID(event.button.windowID)) {
                int w = 0, h = 0;
                SDL_GetWindowSize(window, &w, &h);
                if (w > 0 && h > 0) {
                    scaleX = static_cast<float>(Screen::width) / w;
                    scaleY = static_cast<float>(Screen::height) / h;
                }
            }
            OnMouseButtonDown({event.button.x * scaleX, event.button.y * scaleY});
            break;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) OnFocusLost();
            break;
        default:
            break;
    }
}

void SdlInputBackend::OnKey(KeyCode key, bool down) {
    if (key == KeyCode::None) return;
    changes_.push_back({key, down});
    if (down) {
        // Each key is in held_ at most once, so losing the focus queues a single release for it.
        if (std::find(held_.begin(), held_.end(), key) == held_.end()) held_.push_back(key);
        if (key == KeyCode::Escape) capture_.OnEscape();
    } else {
        std::erase(held_, key);
    }
}

void SdlInputBackend::OnMouseMotion(float dx, float dy) {
    if (!capture_.captured()) return;  // a free pointer aims at buttons, it does not turn the view
    mouseX_ += dx;
    mouseY_ += dy;
}

void SdlInputBackend::OnMouseButtonDown(Vector2 pixel) {
    if (capture_.captured())
        presses_.push_back({Screen::width / 2.0f, Screen::height / 2.0f});
    else
        presses_.push_back(pixel);
}

void SdlInputBackend::OnFocusLost() {
    // Keys released while another window had the focus never report: let them go now.
    for (KeyCode key : held_) changes_.push_back({key, false});
    held_.clear();
}

void SdlInputBackend::UpdatePointer() {
    // Update stands first so that it runs every frame; applied_ only lets the very first call
    // through when nothing has changed.
    if (!capture_.Update() && applied_) return;
    applied_ = true;
    // Motion summed before the switch is dropped, so it cannot turn the view in the frame that
    // changes the capture.
    mouseX_ = mouseY_ = 0;
    pointer_->SetCaptured(capture_.captured());
    pointer_->SetVisible(!capture_.captured());
}

void SdlInputBackend::ReadFrame(InputFrame& frame) {
    UpdatePointer();
    // Played in the order of arrival, so a key pressed and released between two frames still gives
    // the frame both its down and its up.
    for (const KeyChange& c : changes_) {
        if (c.down)
            frame.KeyDown(c.key);
        else
            frame.KeyUp(c.key);
    }
    changes_.clear();
    for (Vector2 p : presses_) frame.AddPointerPress(p);
    presses_.clear();
    // Two keys for the same side count once and opposite sides cancel: D with RightArrow gives 1,
    // D with A gives 0. It reads the held keys from the frame, so the queued changes must be
    // played first.
    auto pair = [&frame](KeyCode plusA, KeyCode plusB, KeyCode minusA, KeyCode minusB) {
        float plus = frame.held(plusA) || frame.held(plusB) ? 1.0f : 0.0f;
        float minus = frame.held(minusA) || frame.held(minusB) ? 1.0f : 0.0f;
        return plus - minus;
    };
    frame.SetAxis("Horizontal",
                  pair(KeyCode::D, KeyCode::RightArrow, KeyCode::A, KeyCode::LeftArrow));
    frame.SetAxis("Vertical", pair(KeyCode::W, KeyCode::UpArrow, KeyCode::S, KeyCode::DownArrow));
    // Screen y grows downwards; looking up is positive.
    frame.SetAxis("Mouse X", mouseX_ * mouseAxisPerPixel);
    // Ten pixels upwards arrive as -10 and, at 0.1 per pixel, become +1.
    frame.SetAxis("Mouse Y", -mouseY_ * mouseAxisPerPixel);
    mouseX_ = mouseY_ = 0;
}

}  // namespace engine
