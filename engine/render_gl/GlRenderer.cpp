/*
 * Turns the world's components into one finished frame. Render has Collect sort the active
 * components into lists, clears the bound framebuffer, passes meshes, lights and texts to the
 * scene drawer and then draws the canvases on top. The lists hold borrowed pointers and are
 * rebuilt for each frame, so their contents mean nothing once the components they point to are
 * gone.
 */
#include "engine/render_gl/GlRenderer.h"

#include <epoxy/gl.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render_gl/internal/GlyphAtlas.h"
#include "engine/render_gl/internal/QuadBatch.h"
#include "engine/render_gl/internal/SceneRenderer.h"
#include "engine/render_gl/internal/TextureCache.h"
#include "engine/render_gl/internal/UiRenderer.h"
#include "engine/ui/Canvas.h"

namespace engine {

// The scene and UI drawers take references to the first three objects. The header declares those
// three earlier, so they are built before their users and destroyed after them; keep that order.
GlRenderer::GlRenderer()
    : textures_(std::make_unique<TextureCache>()),
      glyphs_(std::make_unique<GlyphAtlas>()),
      quads_(std::make_unique<QuadBatch>()),
      scene_(std::make_unique<SceneRenderer>(*textures_, *glyphs_, *quads_)),
      ui_(std::make_unique<UiRenderer>(*textures_, *glyphs_, *quads_)) {
    ok_ = glGetError() == GL_NO_ERROR;
}

// Defined here because the header only forward-declares the types that the unique_ptr members must
// delete.
GlRenderer::~GlRenderer() = default;

void GlRenderer::Finish() {
    glFinish();
}

// One pass over the world's components per frame sorts out everything a frame draws.
void GlRenderer::Collect() {
    meshes_.clear();
    lights_.clear();
    texts_.clear();
    canvases_.clear();
    if (!Engine::Exists()) return;
    for (Component* c : Engine::Current().world().allComponents()) {
        auto* b = dynamic_cast<Behaviour*>(c);
        if (!b || !b->enabled() || b->IsDestroyRequested() || !b->gameObject()->activeInHierarchy())
            continue;
        if (auto* m = dynamic_cast<MeshRenderer*>(b))
            meshes_.push_back(m);
        else if (auto* l = dynamic_cast<Light*>(b))
            lights_.push_back(l);
        else if (auto* t = dynamic_cast<TextMesh*>(b))
            texts_.push_back(t);
        else if (auto* v = dynamic_cast<Canvas*>(b))
            canvases_.push_back(v);
    }
}

void GlRenderer::Render(int width, int height) {
    // An empty target returns before the frame counter moves and before height is used as a
    // divisor.
    if (width <= 0 || height <= 0) return;
    // Now and then, let go of the GL copies of pictures that are gone (scene switches).
    if (++frames_ % 600 == 0) textures_->DropUnused();
    Collect();
    glViewport(0, 0, width, height);
    Camera* camera = Engine::Exists() ? Camera::main() : nullptr;
    Color background = camera ? camera->backgroundColor : Color::black();
    // glClear obeys the depth mask, so with it off the old depth values would survive.
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, 1);
    glClearDepth(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera)
        scene_->Draw(*camera, static_cast<float>(width) / static_cast<float>(height), meshes_,
                     lights_, texts_);
    // Runs without a camera too: the frame is then black with only the UI on it.
    ui_->Draw(canvases_, width, height);
}

}  // namespace engine
