#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"

namespace engine {

class GlRenderer;
class SdlInputBackend;

// The desktop player: an SDL window with an OpenGL 3.3 core context, frames in real time,
// keyboard and mouse through the SDL input backend, application pause on minimise and restore.
class WindowedDriver {
public:
    int width = 1280;
    int height = 720;
    bool vsync = true;
    bool fullscreen = false;  // F11 toggles it while running
    std::string title = "Corridor";

    WindowedDriver();
    ~WindowedDriver();
    WindowedDriver(const WindowedDriver&) = delete;
    WindowedDriver& operator=(const WindowedDriver&) = delete;

    Engine& engine() { return engine_; }
    // Opens the window and its GL context; false, with the reason logged, when it cannot.
    bool Open();
    bool LoadScene(std::string_view name) { return engine_.LoadSceneNow(name); }
    // Runs frames until the window is closed or Quit() is called.
    void Run();
    void Quit() { running_ = false; }
    void SetFullscreen(bool on);

private:
    void HandleEvents();
    // The SDL backend while it is still the engine's input, else nullptr.
    SdlInputBackend* input();
    void UpdateScreenSize();

    void* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<GlRenderer> renderer_;
    SdlInputBackend* input_ = nullptr;  // owned by the engine's input system
    bool running_ = false;
    bool minimised_ = false;
    bool restarted_ = false;  // the next frame's clock starts again (after a minimise)
    // Declared last so it goes first: objects go while the renderer and input still exist.
    Engine engine_;
};

}  // namespace engine
