#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Canvas;
class GlyphAtlas;
class Light;
class MeshRenderer;
class QuadBatch;
class SceneRenderer;
class TextMesh;
class TextureCache;
class UiRenderer;

// Draws the current world into the bound framebuffer: the main camera's view of the lit,
// fogged scene and its world text, then the screen UI. Create and use it with a GL 3.3 core
// context current.
class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // False when the shaders did not build (logged).
    bool ok() const { return ok_; }
    void Render(int width, int height);
    // Waits until GL has finished every command given so far (frame timing, read-back).
    void Finish();

private:
    void Collect();

    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<GlyphAtlas> glyphs_;
    std::unique_ptr<QuadBatch> quads_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<UiRenderer> ui_;
    std::vector<MeshRenderer*> meshes_;
    std::vector<Light*> lights_;
    std::vector<TextMesh*> texts_;
    std::vector<Canvas*> canvases_;
    bool ok_ = false;
    int64_t frames_ = 0;
};

}  // namespace engine
