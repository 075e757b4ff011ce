#include "engine/input/sdl/SdlInputBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputFrame.h"

namespace engine {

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

void SdlInputBackend::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (event.key.repeat) break;
            KeyCode key = KeyCodeFromSdl(event.key.keysym.sym);
            if (key == KeyCode::None) break;
            bool down = event.type == SDL_KEYDOWN;
            changes_.push_back({key, down});
            if (down) {
                if (std::find(held_.begin(), held_.end(), key) == held_.end()) held_.push_back(key);
            } else {
                std::erase(held_, key);
            }
            break;
        }
        case SDL_MOUSEMOTION:
            mouseX_ += static_cast<float>(event.motion.xrel);
            mouseY_ += static_cast<float>(event.motion.yrel);
            break;
        case SDL_MOUSEBUTTONDOWN: {
            if (event.button.button != SDL_BUTTON_LEFT) break;
            if (SDL_GetRelativeMouseMode()) {
                presses_.push_back({Screen::width / 2.0f, Screen::height / 2.0f});
                break;
            }
            // Window points to drawable pixels (they differ on high-density screens).
            float scaleX = 1, scaleY = 1;
            if (SDL_Window* window = SDL_GetWindowFromID(event.button.windowID)) {
                int w = 0, h = 0;
                SDL_GetWindowSize(window, &w, &h);
                if (w > 0 && h > 0) {
                    scaleX = static_cast<float>(Screen::width) / w;
                    scaleY = static_cast<float>(Screen::height) / h;
                }
            }
            presses_.push_back({event.button.x * scaleX, event.button.y * scaleY});
            break;
        }
        case SDL_WINDOWEVENT:
            // Keys released while another window had the focus never report: let them go now.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                for (KeyCode key : held_) changes_.push_back({key, false});
                held_.clear();
            }
            break;
        default:
            break;
    }
}

void SdlInputBackend::ReadFrame(InputFrame& frame) {
    for (const KeyChange& c : changes_) {
        if (c.down)
            frame.KeyDown(c.key);
        else
            frame.KeyUp(c.key);
    }
    changes_.clear();
    for (Vector2 p : presses_) frame.AddPointerPress(p);
    presses_.clear();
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
    frame.SetAxis("Mouse Y", -mouseY_ * mouseAxisPerPixel);
    mouseX_ = mouseY_ = 0;
}

void SdlInputBackend::ApplyCursor(void* window) {
    const int lock = static_cast<int>(Cursor::lockState);
    if (lock != appliedLock_) {
        SDL_SetRelativeMouseMode(Cursor::lockState == CursorLockMode::Locked ? SDL_TRUE
                                                                             : SDL_FALSE);
        if (window)
            SDL_SetWindowGrab(static_cast<SDL_Window*>(window),
                              Cursor::lockState == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
        appliedLock_ = lock;
        appliedVisible_ = -1;  // relative mode hides the pointer by itself
    }
    const int visible = Cursor::visible ? 1 : 0;
    if (visible != appliedVisible_) {
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
        appliedVisible_ = visible;
    }
}

}  // namespace engine
