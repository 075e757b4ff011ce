#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render_gl/internal/GlProgram.h"
#include "engine/render_gl/internal/GlyphAtlas.h"
#include "engine/render_gl/internal/Mat4.h"
#include "engine/render_gl/internal/QuadBatch.h"
#include "engine/render_gl/internal/TextureCache.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class TextMesh;

// The 3D part of a frame: lit, fogged primitives seen by a camera, then world text.
// Needs a current GL context.
class SceneRenderer {
public:
    // Lights that reach one object at once; the ones nearest the camera win.
    static constexpr int kMaxLightsPerObject = 16;

    SceneRenderer(TextureCache& textures, GlyphAtlas& glyphs, QuadBatch& quads);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void Draw(const Camera& camera, float aspect, const std::vector<MeshRenderer*>& meshes,
              const std::vector<Light*>& lights, const std::vector<TextMesh*>& texts);

private:
    struct Mesh {
        unsigned vao = 0, vbo = 0, ibo = 0;
        int indexCount = 0;
    };
    // Software GL runs both sides of every branch, so each light count, texturing and presence of
    // a spot gets a shader of its own with the loop unrolled: a pixel pays only for the lights
    // that reach it, and for cones only where a spot does.
    struct Variant {
        std::unique_ptr<GlProgram> program;
        int uModel, uViewProjection, uNormalMatrix, uTiling, uTextureSize, uLightPosition,
            uLightColor, uLightSpot, uColor, uEmission, uAmbient, uTex, uCamera, uFogDensity,
            uFogColor;
        uint64_t frame = 0;               // the frame its per-frame uniforms were set for
        std::vector<int> uploadedLights;  // the frame lights its arrays hold
    };
    struct FrameLight {
        float position[4];  // xyz and 1; for a directional light the direction to it and 0
        float color[4];     // rgb x intensity, 1 / range^2 (0: no falloff)
        float spot[4];      // direction, cosine of the half cone (-2: no cone)
        Vector3 centre;
        float range;
        bool directional;
        bool spotCone;
    };
    struct Item {
        MeshRenderer* renderer;
        Mat4 model;
        float normalMatrix[9];
        Vector3 boundsMin, boundsMax;
        float distance;
        bool mirrored;
    };
    struct FrameUniforms {
        Mat4 viewProjection;
        Vector3 cameraPosition;
        float fogDensity;
    };

    Variant& GetVariant(int lights, bool textured, bool cones);
    void CollectLights(const std::vector<Light*>& lights, Vector3 cameraPosition);
    void DrawItem(const Item& item, const FrameUniforms& frame);
    void DrawTexts(const std::vector<TextMesh*>& texts, const Mat4& viewProjection,
                   Vector3 cameraPosition);

    TextureCache& textures_;
    GlyphAtlas& glyphs_;
    QuadBatch& quads_;
    std::array<Mesh, 5> meshes_{};
    std::array<std::array<std::array<Variant, 2>, 2>, kMaxLightsPerObject + 1> variants_{};
    Variant* current_ = nullptr;
    uint64_t frame_ = 0;
    std::vector<FrameLight> frameLights_;
    std::vector<Item> opaque_, transparent_;
    std::vector<int> chosen_;
};

}  // namespace engine
