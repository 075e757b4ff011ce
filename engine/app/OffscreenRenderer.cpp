/*
 * Builds a hidden SDL window, a GL context, a renderer and a framebuffer target, in that order,
 * and records the first failure in error_. Attach hooks Draw into the engine's RenderSystem; each
 * draw replaces the picture in the target, which ReadPixels and SavePng then read back.
 * RenderScreenshot strings these together for a single final frame.
 */
#include "engine/app/OffscreenRenderer.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>

#include "engine/app/HeadlessDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render_gl/GlRenderer.h"
#include "engine/render_gl/RenderSystem.h"
#include "engine/render_gl/internal/OffscreenTarget.h"

namespace engine {

OffscreenRenderer::OffscreenRenderer(int width, int height) : width_(width), height_(height) {
    // No window shows, whatever desktop the process runs on; SDL_VIDEODRIVER still wins.
    if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("Render: no offscreen video: ") + SDL_GetError();
        return;
    }
    // SDL applies these attributes when the window and context are created, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_Window* window =
        SDL_CreateWindow("corridor", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    // Stored before the test because an early return still leaves a constructed object, whose
    // destructor releases whatever was made so far.
    window_ = window;
    if (!window) {
        error_ = std::string("Render: no offscreen window: ") + SDL_GetError();
        return;
    }
    context_ = SDL_GL_CreateContext(window);
    if (!context_) {
        error_ = std::string("Render: no OpenGL 3.3 core context: ") + SDL_GetError();
        return;
    }
    // Both come after SDL_GL_CreateContext, which also makes the new context current; GL calls
    // need one.
    renderer_ = std::make_unique<GlRenderer>();
    target_ = std::make_unique<OffscreenTarget>(width, height);
    if (!renderer_->ok() || !target_->ok()) error_ = "Render: the OpenGL renderer could not start";
}

// Tears down in reverse order: the GL objects go while their context still exists, then the
// context, the window and the video subsystem. Detach comes first because the engine's draw
// callback holds a bare this pointer.
OffscreenRenderer::~OffscreenRenderer() {
    Detach();
    target_.reset();
    renderer_.reset();
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    if (window_ || context_ || SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void OffscreenRenderer::Attach(Engine& engine) {
    // Unhooks the engine attached before, so at most one engine draws through this renderer.
    Detach();
    attached_ = &engine;
    Screen::width = width_;
    Screen::height = height_;
    engine.GetOrAddSystem<RenderSystem>().draw = [this] {
        if (renderEveryFrame || renderNext_) Draw();
    };
}

void OffscreenRenderer::Detach() {
    // The engine may be gone already; its systems went with it.
    if (attached_ && Engine::Exists() && &Engine::Current() == attached_)
        if (auto* system = attached_->FindSystem<RenderSystem>()) system->draw = nullptr;
    attached_ = nullptr;
}

void OffscreenRenderer::RenderNow() {
    Draw();
}

void OffscreenRenderer::Draw() {
    // Cleared before drawing, so a request covers one draw only, and is dropped even when the
    // renderer is not ok().
    renderNext_ = false;
    if (!ok()) return;
    auto start = std::chrono::steady_clock::now();
    target_->Bind();
    renderer_->Render(width_, height_);
    // Without the wait, the clock could stop while GL still had queued work to do.
    renderer_->Finish();
    lastRenderSeconds_ =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++renderedFrames_;
}

std::vector<uint8_t> OffscreenRenderer::ReadPixels() const {
    if (!ok()) return {};
    return target_->ReadPixels();
}

bool OffscreenRenderer::SavePng(const std::string& path) const {
    if (!ok()) return false;
    return WritePng(path, width_, height_, target_->ReadPixels());
}

bool RenderScreenshot(HeadlessDriver& driver, int frames, const std::string& path) {
    OffscreenRenderer renderer;
    if (!renderer.ok()) {
        Log::Error(renderer.error());
        return false;
    }
    renderer.renderEveryFrame = false;
    renderer.Attach(driver.engine());
    // With frames = 10, nine frames pass undrawn and the tenth is drawn; with 1 or less, the
    // single Step below is the whole run.
    if (frames > 1) driver.Step(frames - 1);
    renderer.RenderNextFrame();
    driver.Step(1);
    return renderer.SavePng(path);
}

}  // namespace engine
