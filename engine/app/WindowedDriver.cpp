/*
 * Opens an SDL window with an OpenGL context and drives the engine in real time from one loop.
 * Open hands the render system a draw callback and the input system an SDL backend, so the loop
 * itself does not call the renderer: it runs engine_.Frame and then swaps the buffers. Every pass
 * drains the event queue first, since events set the flags that decide whether the pass ends the
 * loop, sleeps or runs a frame. The drawable size reaches the renderer through the static
 * Screen::width and Screen::height.
 */
#include "engine/app/WindowedDriver.h"

#include <SDL2/SDL.h>

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/internal/InputSystem.h"
#include "engine/input/sdl/SdlInputBackend.h"
#include "engine/render_gl/GlRenderer.h"
#include "engine/render_gl/RenderSystem.h"

namespace engine {

WindowedDriver::WindowedDriver() = default;

WindowedDriver::~WindowedDriver() {
    // The scene first, while the systems it unregisters from exist; then GL, then the window.
    engine_.world().DestroyEverything();
    // The callback captures this and uses renderer_, so it is cleared before the renderer goes;
    // engine_ itself is destroyed only after this body.
    if (auto* system = engine_.FindSystem<RenderSystem>()) system->draw = nullptr;
    renderer_.reset();
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    // A driver that was never opened skips this; SDL_Quit shuts down every SDL subsystem at once.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_Quit();
}

bool WindowedDriver::Open() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Window: SDL does not start: ") + SDL_GetError());
        return false;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, flags);
    // Stored before the check, as context_ is below, so that after a later failure the destructor
    // still finds what has to be released.
    window_ = window;
    if (!window) {
        Log::Error(std::string("Window: cannot open the window: ") + SDL_GetError());
        return false;
    }
    context_ = SDL_GL_CreateContext(window);
    if (!context_) {
        Log::Error(std::string("Window: no OpenGL 3.3 core context: ") + SDL_GetError());
        return false;
    }
    // Adaptive sync where the driver has it, else plain vsync.
    if (vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!vsync) SDL_GL_SetSwapInterval(0);
    renderer_ = std::make_unique<GlRenderer>();
    if (!renderer_->ok()) return false;
    auto backend = std::make_unique<SdlInputBackend>();
    // The plain pointer is taken before the move empties backend; from then on the input system
    // owns the object.
    input_ = backend.get();
    engine_.GetOrAddSystem<InputSystem>().SetBackend(std::move(backend));
    UpdateScreenSize();
    // The size is read at each draw, so a resize takes effect without setting the callback again.
    engine_.GetOrAddSystem<RenderSystem>().draw = [this] {
        if (!minimised_) renderer_->Render(Screen::width, Screen::height);
    };
    return true;
}

void WindowedDriver::SetFullscreen(bool on) {
    fullscreen = on;
    if (window_)
        SDL_SetWindowFullscreen(static_cast<SDL_Window*>(window_),
                                on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    UpdateScreenSize();
}

// Takes the size in pixels, not window units: on a display scaled by 2, a 1280 x 720 window can
// give 2560 x 1440. A zero size leaves the last good one in place, so Screen does not drop to 0
// here.
void WindowedDriver::UpdateScreenSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
    if (w > 0 && h > 0) {
        Screen::width = w;
        Screen::height = h;
    }
}

// input_ is only compared, not dereferenced, so once another backend has been set the result is
// nullptr and events stop being forwarded.
SdlInputBackend* WindowedDriver::input() {
    auto* system = engine_.FindSystem<InputSystem>();
    return system && system->backend() == input_ ? input_ : nullptr;
}

void WindowedDriver::HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                running_ = false;
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                        // The flag lets one pause through per minimise, even if the event is
                        // repeated.
                        if (!minimised_) {
                            minimised_ = true;
                            engine_.SendApplicationPause(true);
                        }
                        break;
                    // One return of the window may raise several of these events. The first clears
                    // the flag and resumes; the rest, and the SHOWN event of a newly opened
                    // window, do nothing.
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_SHOWN:
                        if (minimised_) {
                            minimised_ = false;
                            restarted_ = true;
                            engine_.SendApplicationPause(false);
                        }
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        UpdateScreenSize();
                        break;
                    default:
                        break;
                }
                break;
            case SDL_KEYDOWN:
                // Auto-repeat is ignored, otherwise holding the key would keep flipping the mode.
                if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
                    SetFullscreen(!fullscreen);
                break;
            default:
                break;
        }
        // Every event is passed on, including those the driver has handled itself.
        if (SdlInputBackend* in = input()) in->HandleEvent(event);
    }
}

void WindowedDriver::Run() {
    if (!window_ && !Open()) return;
    running_ = true;
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (running_) {
        HandleEvents();
        // A quit event ends the loop here, before another frame is run.
        if (!running_) break;
        if (minimised_) {
            // Nothing to show: sleep until the window comes back rather than spin.
            SDL_WaitEventTimeout(nullptr, 100);
            // last is not updated while minimised, so the first difference after the return spans
            // the whole time away; restarted_ makes the loop replace it with 1/60 s.
            continue;
        }
        auto now = Clock::now();
        double seconds = std::chrono::duration<double>(now - last).count();
        last = now;
        if (restarted_) {
            seconds = 1.0 / 60.0;
            restarted_ = false;
        }
        engine_.Frame(seconds);
        SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
    }
}

}  // namespace engine
