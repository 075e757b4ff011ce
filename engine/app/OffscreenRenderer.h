#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class GlRenderer;
class HeadlessDriver;
class OffscreenTarget;

// Draws frames without a visible window (SDL's offscreen video driver with Mesa) into a
// framebuffer of its own: screenshots, the render test and the render benchmark. One per
// process at a time; it owns the GL context.
class OffscreenRenderer {
public:
    // Draw in the Present phase of every frame of the attached engine (off: only on request).
    bool renderEveryFrame = true;

    explicit OffscreenRenderer(int width = 1280, int height = 720);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // False when SDL, the GL 3.3 core context or the framebuffer could not be made; see error().
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Draws in the engine's Present phase from now on; sets Screen to the picture's size.
    void Attach(Engine& engine);
    void Detach();
    // The next frame draws even when renderEveryFrame is off.
    void RenderNextFrame() { renderNext_ = true; }
    // Draws the current world at once, outside the frame loop.
    void RenderNow();

    // The last picture drawn, RGBA8 with rows from the top.
    std::vector<uint8_t> ReadPixels() const;
    bool SavePng(const std::string& path) const;
    // Seconds the last picture took to draw, waiting for GL to finish it.
    double lastRenderSeconds() const { return lastRenderSeconds_; }
    // Frames drawn so far.
    int64_t renderedFrames() const { return renderedFrames_; }

private:
    void Draw();

    int width_, height_;
    std::string error_;
    void* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<OffscreenTarget> target_;
    Engine* attached_ = nullptr;
    bool renderNext_ = false;
    double lastRenderSeconds_ = 0;
    int64_t renderedFrames_ = 0;
};

// `corridor --headless --screenshot FILE --frames N`: runs N frames (at least one) on the
// driver, draws the last of them offscreen at 1280 x 720 and writes it to FILE as a PNG.
// False, with the reason logged, when no offscreen context could be made or the file not written.
bool RenderScreenshot(HeadlessDriver& driver, int frames, const std::string& path);

}  // namespace engine
