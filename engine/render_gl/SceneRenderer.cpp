/*
 * Draws the 3D part of a frame: primitive meshes with lights and fog, then text placed in the
 * world. Draw gathers the usable lights, culls and sorts the meshes, and draws opaque items before
 * transparent ones and texts last. For each item, DrawItem picks the lights that reach it and a
 * shader variant compiled for that number of lights. Uniforms shared by a whole frame are sent
 * once per variant, tracked by a frame counter. The texture cache, glyph atlas and quad batch are
 * borrowed and must outlive this object.
 */
#include "engine/render_gl/internal/SceneRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"
#include "engine/render_gl/internal/PrimitiveGeometry.h"
#include "engine/render_gl/internal/SceneShader.h"
#include "engine/render_gl/internal/TextLayout.h"

namespace engine {

const char* const kSceneVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform float uTiling;
uniform vec2 uTextureSize;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    if (uTextureSize.x > 0.0) {
        // In metres on the face, whatever the object's scale: across the face's two axes.
        vec3 scale = vec3(length(uModel[0].xyz), length(uModel[1].xyz), length(uModel[2].xyz));
        vec3 p = aPosition * scale;
        // Oriented as the box's own coordinates: upright from outside, u to the viewer's right.
        vec3 a = abs(aNormal);
        vec3 s = sign(aNormal);
        vec2 face = a.x > 0.5   ? vec2(p.z * s.x, p.y)
                    : a.y > 0.5 ? vec2(p.x, p.z * s.y)
                                : vec2(-p.x * s.z, p.y);
        vUv = vec2(0.5 + face.x / uTextureSize.x, 0.5 - face.y / uTextureSize.y);
    } else {
        vUv = vec2(aUv.x, 1.0 - aUv.y) * uTiling;
    }
    gl_Position = uViewProjection * world;
}
)";

// LIGHT_COUNT, TEXTURED and CONES (whether any of the lights is a spot) are defined per variant.
const char* const kSceneFragmentShader = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
#if LIGHT_COUNT > 0
uniform vec4 uLightPosition[LIGHT_COUNT];
uniform vec4 uLightColor[LIGHT_COUNT];
uniform vec4 uLightSpot[LIGHT_COUNT];
#endif
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uAmbient;
uniform sampler2D uTex;
uniform vec3 uCamera;
uniform float uFogDensity;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec4 albedo = uColor;
#if TEXTURED
    albedo *= texture(uTex, vUv);
#endif
    vec3 n = normalize(vNormal);
    vec3 lit = uAmbient;
#if LIGHT_COUNT > 0
    // Without branches: a directional light has w = 0 and no falloff, a point light no cone.
    for (int i = 0; i < LIGHT_COUNT; ++i) {
        vec4 p = uLightPosition[i];
        vec4 c = uLightColor[i];
        vec4 s = uLightSpot[i];
        vec3 toLight = p.xyz - vWorld * p.w;
        float dist2 = max(dot(toLight, toLight), 1e-8);
        vec3 l = toLight * inversesqrt(dist2);
        float fade = max(1.0 - dist2 * c.w, 0.0);
#if CONES
        float cone = smoothstep(s.w, s.w * 0.8 + 0.2, dot(-l, s.xyz));
#else
        const float cone = 1.0;
#endif
        lit += c.rgb * (fade * fade * cone * max(dot(n, l), 0.0));
    }
#endif
    vec3 color = albedo.rgb * lit + uEmission;
    // Squared fog needs the squared distance only: no square root per pixel.
    vec3 fromCamera = vWorld - uCamera;
    float f2 = uFogDensity * uFogDensity * dot(fromCamera, fromCamera);
    fragColor = vec4(mix(uFogColor, color, exp(-f2)), albedo.a);
}
)";

namespace {

constexpr float kPi = 3.14159265f;

// The world box around a unit primitive (every one fits in [-0.5, 0.5] but the capsule's height).
void WorldBounds(const Mat4& model, PrimitiveMesh mesh, Vector3& lo, Vector3& hi) {
    // The capsule is two units tall, the other shapes at most one.
    float halfY = mesh == PrimitiveMesh::Capsule ? 1.0f : 0.5f;
    Vector3 centre = model.TransformPoint(Vector3::zero());
    Vector3 extent;
    const float half[3] = {0.5f, halfY, 0.5f};
    // Adds the absolute contribution of each model axis, which gives the tightest world box around
    // the rotated one. A unit cube turned 45 degrees about Y gets 0.354 + 0.354 = 0.707 as its
    // half width in X and Z.
    for (int axis = 0; axis < 3; ++axis) {
        float ex = std::fabs(model.m[axis * 4 + 0]) * half[axis];
        float ey = std::fabs(model.m[axis * 4 + 1]) * half[axis];
        float ez = std::fabs(model.m[axis * 4 + 2]) * half[axis];
        extent += Vector3{ex, ey, ez};
    }
    lo = centre - extent;
    hi = centre + extent;
}

// Whether the box lies wholly outside one of the frustum's planes.
bool OutsideFrustum(const Mat4& vp, Vector3 lo, Vector3 hi) {
    // Counts, for each clip plane, how many of the eight corners lie beyond it. A box is rejected
    // only when one plane has all eight, so a box near a frustum corner may be kept although it is
    // not visible, but a visible one is not dropped.
    int outside[6] = {};
    for (int corner = 0; corner < 8; ++corner) {
        Vector3 p{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
        float x = vp.m[0] * p.x + vp.m[4] * p.y + vp.m[8] * p.z + vp.m[12];
        float y = vp.m[1] * p.x + vp.m[5] * p.y + vp.m[9] * p.z + vp.m[13];
        float z = vp.m[2] * p.x + vp.m[6] * p.y + vp.m[10] * p.z + vp.m[14];
        float w = vp.m[3] * p.x + vp.m[7] * p.y + vp.m[11] * p.z + vp.m[15];
        // Compared before dividing by w, so corners behind the eye, where w is negative, are still
        // judged correctly.
        outside[0] += x < -w;
        outside[1] += x > w;
        outside[2] += y < -w;
        outside[3] += y > w;
        outside[4] += z < -w;
        outside[5] += z > w;
    }
    for (int count : outside)
        if (count == 8) return true;
    return false;
}

// Measures from the sphere's centre to the nearest point of the box; an axis on which the centre
// lies within the box adds 0. A sphere that merely touches does not count, which loses nothing, as
// a light has faded to zero at its range.
bool SphereTouchesBox(Vector3 c, float r, Vector3 lo, Vector3 hi) {
    float dx = std::max({lo.x - c.x, 0.0f, c.x - hi.x});
    float dy = std::max({lo.y - c.y, 0.0f, c.y - hi.y});
    float dz = std::max({lo.z - c.z, 0.0f, c.z - hi.z});
    return dx * dx + dy * dy + dz * dz < r * r;
}

}  // namespace

SceneRenderer::SceneRenderer(TextureCache& textures, GlyphAtlas& glyphs, QuadBatch& quads)
    : textures_(textures), glyphs_(glyphs), quads_(quads) {
    // The loop index is the PrimitiveMesh value, and DrawItem looks meshes up by the same value. A
    // new shape needs this count and the array to grow with it.
    for (int kind = 0; kind < 5; ++kind) {
        PrimitiveGeometry g = PrimitiveGeometry::Build(static_cast<PrimitiveMesh>(kind));
        Mesh& m = meshes_[kind];
        glGenVertexArrays(1, &m.vao);
        glBindVertexArray(m.vao);
        glGenBuffers(1, &m.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBufferData(GL_ARRAY_BUFFER, g.vertices.size() * sizeof(PrimitiveGeometry::Vertex),
                     g.vertices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &m.ibo);
        // Bound while the vertex array is bound, which therefore remembers it for drawing.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, g.indices.size() * sizeof(uint16_t), g.indices.data(),
                     GL_STATIC_DRAW);
        using V = PrimitiveGeometry::Vertex;
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(V),
                              reinterpret_cast<void*>(offsetof(V, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(V),
                              reinterpret_cast<void*>(offsetof(V, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(V),
                              reinterpret_cast<void*>(offsetof(V, u)));
        m.indexCount = static_cast<int>(g.indices.size());
    }
    // Unbound so that later index buffer bindings do not alter the last mesh.
    glBindVertexArray(0);
}

SceneRenderer::~SceneRenderer() {
    for (Mesh& m : meshes_) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
        glDeleteVertexArrays(1, &m.vao);
    }
}

// Compiles a variant the first time it is asked for and keeps it. A program that failed to build
// is kept as well, so it is not compiled again for each object; DrawItem checks ok() and skips it.
SceneRenderer::Variant& SceneRenderer::GetVariant(int lights, bool textured, bool cones) {
    Variant& v = variants_[lights][textured][cones];
    if (v.program) return v;
    std::string defines = "#define LIGHT_COUNT " + std::to_string(lights) + "\n#define TEXTURED " +
                          (textured ? "1" : "0") + "\n#define CONES " + (cones ? "1" : "0") + "\n";
    v.program = std::make_unique<GlProgram>(kSceneVertexShader, kSceneFragmentShader, defines);
    const GlProgram& p = *v.program;
    v.uModel = p.Uniform("uModel");
    v.uViewProjection = p.Uniform("uViewProjection");
    v.uNormalMatrix = p.Uniform("uNormalMatrix");
    v.uTiling = p.Uniform("uTiling");
    v.uTextureSize = p.Uniform("uTextureSize");
    v.uLightPosition = p.Uniform("uLightPosition");
    v.uLightColor = p.Uniform("uLightColor");
    v.uLightSpot = p.Uniform("uLightSpot");
    v.uColor = p.Uniform("uColor");
    v.uEmission = p.Uniform("uEmission");
    v.uAmbient = p.Uniform("uAmbient");
    v.uTex = p.Uniform("uTex");
    v.uCamera = p.Uniform("uCamera");
    v.uFogDensity = p.Uniform("uFogDensity");
    v.uFogColor = p.Uniform("uFogColor");
    return v;
}

// Converts lights to the packed form the fragment shader reads. DrawItem refers to the results by
// index, so the list must not change until the meshes are drawn.
void SceneRenderer::CollectLights(const std::vector<Light*>& lights, Vector3 cameraPosition) {
    frameLights_.clear();
    for (Light* light : lights) {
        const bool directional = light->type == LightType::Directional;
        // Lights that add nothing are dropped, and this also keeps a zero range out of the
        // division below.
        if (light->intensity <= 0 || (!directional && light->range <= 0)) continue;
        Transform* t = light->transform();
        Vector3 p = t->position();
        Vector3 d = t->forward();
        float i = light->intensity;
        // Holds the cosine of half the spot angle. An angle of 60 gives cos 30 = 0.866, and the
        // shader fades from there to full strength at 0.866 * 0.8 + 0.2 = 0.893, about 27 degrees
        // off the axis. The clamp keeps the cosine below 1, so those two edges stay apart. For
        // other lights -2 puts both edges below any possible cosine, which gives full strength
        // everywhere.
        float cone = light->type == LightType::Spot
                         ? std::cos(std::clamp(light->spotAngle, 1.0f, 179.0f) * kPi / 360.0f)
                         : -2.0f;
        FrameLight f{};
        if (directional) {
            // With w = 0 the shader ignores the surface position, so this is the direction towards
            // the light.
            f.position[0] = -d.x, f.position[1] = -d.y, f.position[2] = -d.z, f.position[3] = 0;
        } else {
            f.position[0] = p.x, f.position[1] = p.y, f.position[2] = p.z, f.position[3] = 1;
        }
        f.color[0] = light->color.r * i, f.color[1] = light->color.g * i,
        f.color[2] = light->color.b * i;
        // The inverse squared range drives the falloff. With range 10 it is 0.01, so at distance 5
        // the fade is 1 - 25 * 0.01 = 0.75, squared to 0.5625, and at distance 10 it is 0. A
        // directional light gets 0 and does not fade.
        f.color[3] = directional ? 0.0f : 1.0f / (light->range * light->range);
        f.spot[0] = d.x, f.spot[1] = d.y, f.spot[2] = d.z, f.spot[3] = cone;
        f.centre = p;
        f.range = light->range;
        f.directional = directional;
        f.spotCone = light->type == LightType::Spot;
        frameLights_.push_back(f);
    }
    // Nearest first, so an object with too many lights keeps the ones the player sees best.
    std::stable_sort(frameLights_.begin(), frameLights_.end(),
                     [cameraPosition](const FrameLight& a, const FrameLight& b) {
                         // The value -1 sorts directional lights ahead of all others, as a squared
                         // distance is not negative. The stable sort keeps equal lights in their
                         // given order, so the choice does not flicker between frames.
                         float da = a.directional ? -1 : (a.centre - cameraPosition).sqrMagnitude();
                         float db = b.directional ? -1 : (b.centre - cameraPosition).sqrMagnitude();
                         return da < db;
                     });
}

// Expects the target's depth to be cleared already. Leaves blending on, culling off and depth
// writes on.
void SceneRenderer::Draw(const Camera& camera, float aspect,
                         const std::vector<MeshRenderer*>& meshes,
                         const std::vector<Light*>& lights, const std::vector<TextMesh*>& texts) {
    Transform* eye = camera.transform();
    const Vector3 cameraPosition = eye->position();
    const Mat4 view = Mat4::View(cameraPosition, eye->rotation());
    const Mat4 projection =
        Mat4::Perspective(camera.fieldOfView, aspect, camera.nearClipPlane, camera.farClipPlane);
    const Mat4 viewProjection = projection * view;
    CollectLights(lights, cameraPosition);

    opaque_.clear();
    transparent_.clear();
    for (MeshRenderer* r : meshes) {
        Transform* t = r->transform();
        Quaternion rotation = t->rotation();
        Vector3 scale = t->lossyScale();
        Item item{r, Mat4::TRS(t->position(), rotation, scale), {}, {}, {}, 0, false};
        WorldBounds(item.model, r->mesh, item.boundsMin, item.boundsMax);
        // Culling comes before the normal matrix and sorting, so hidden meshes cost little.
        if (OutsideFrustum(viewProjection, item.boundsMin, item.boundsMax)) continue;
        // Inverse transpose of rotation x scale: each rotated axis divided by its scale.
        const Vector3 axes[3] = {rotation * Vector3::right(), rotation * Vector3::up(),
                                 rotation * Vector3::forward()};
        const float s[3] = {scale.x, scale.y, scale.z};
        for (int a = 0; a < 3; ++a) {
            // A flattened axis gets 0 instead of a division by zero. A scale of 2 along X halves
            // that axis's share of the normal; the shader restores unit length.
            float inv = std::fabs(s[a]) > 1e-6f ? 1.0f / s[a] : 0.0f;
            item.normalMatrix[a * 3 + 0] = axes[a].x * inv;
            item.normalMatrix[a * 3 + 1] = axes[a].y * inv;
            item.normalMatrix[a * 3 + 2] = axes[a].z * inv;
        }
        // An odd number of negative scales mirrors the shape; two of them amount to a rotation.
        item.mirrored = scale.x * scale.y * scale.z < 0;
        Vector3 centre = (item.boundsMin + item.boundsMax) * 0.5f;
        // The squared distance orders items just as well as the distance and saves a square root.
        item.distance = (centre - cameraPosition).sqrMagnitude();
        (r->material.color.a < 0.999f ? transparent_ : opaque_).push_back(item);
    }
    // Front to back lets the depth test skip hidden pixels; blended ones go back to front.
    std::sort(opaque_.begin(), opaque_.end(),
              [](const Item& a, const Item& b) { return a.distance < b.distance; });
    // Blending mixes with what is already drawn, so farther surfaces must come first.
    std::sort(transparent_.begin(), transparent_.end(),
              [](const Item& a, const Item& b) { return a.distance > b.distance; });

    // Fog that is switched off is passed as density 0, so the shaders need no separate case.
    const FrameUniforms frame{
        viewProjection, cameraPosition,
        RenderSettings::fog ? std::max(RenderSettings::fogDensity, 0.0f) : 0.0f};
    ++frame_;
    // Other code has used its own programs since the last frame, so the first item must bind its
    // program again.
    current_ = nullptr;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const Item& item : opaque_) DrawItem(item, frame);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Depth testing stays on, so opaque objects still hide transparent ones, but transparent ones
    // no longer hide each other.
    glDepthMask(GL_FALSE);
    for (const Item& item : transparent_) DrawItem(item, frame);
    // Undoes the winding that a mirrored last item may have left behind.
    glFrontFace(GL_CCW);

    // Text quads have one winding, so with culling on they would vanish when seen from behind.
    glDisable(GL_CULL_FACE);
    DrawTexts(texts, viewProjection, cameraPosition);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// Expects Draw to have filled frameLights_ and to have set the blend and depth state.
void SceneRenderer::DrawItem(const Item& item, const FrameUniforms& frame) {
    chosen_.clear();
    bool cones = false;
    // Lights are visited in sorted order and the loop stops at the limit, so the farthest are the
    // ones left out. If the limit were 4 and 6 lights reached the box, the first 4 would be used.
    for (int i = 0; i < static_cast<int>(frameLights_.size()) &&
                    static_cast<int>(chosen_.size()) < kMaxLightsPerObject;
         ++i) {
        const FrameLight& l = frameLights_[i];
        if (l.directional || SphereTouchesBox(l.centre, l.range, item.boundsMin, item.boundsMax)) {
            chosen_.push_back(i);
            cones = cones || l.spotCone;
        }
    }
    const Material& m = item.renderer->material;
    const unsigned texture = textures_.Get(m.texture);
    // The variant matches the number of chosen lights exactly, so the shader loop has no unused
    // slots. Texture 0 selects the untextured one.
    Variant& v = GetVariant(static_cast<int>(chosen_.size()), texture != 0, cones);
    if (!v.program->ok()) return;
    if (current_ != &v) {
        v.program->Use();
        current_ = &v;
    }
    // A program keeps its uniforms between draws, so these are sent only on the variant's first
    // use in a frame.
    if (v.frame != frame_) {
        v.frame = frame_;
        glUniformMatrix4fv(v.uViewProjection, 1, GL_FALSE, frame.viewProjection.m);
        glUniform3f(v.uCamera, frame.cameraPosition.x, frame.cameraPosition.y,
                    frame.cameraPosition.z);
        const Color ambient = RenderSettings::ambientLight;
        glUniform3f(v.uAmbient, ambient.r, ambient.g, ambient.b);
        glUniform1f(v.uFogDensity, frame.fogDensity);
        glUniform3f(v.uFogColor, RenderSettings::fogColor.r, RenderSettings::fogColor.g,
                    RenderSettings::fogColor.b);
        glUniform1i(v.uTex, 0);
        // Indices are only meaningful within one frame: the same index may stand for another light
        // in the next, so last frame's upload must not pass as current.
        v.uploadedLights.assign(1, -1);  // never equal to a real choice
    }
    // Neighbouring objects often share the same lights, and then the upload is skipped. An empty
    // choice has no light arrays to fill.
    if (!chosen_.empty() && chosen_ != v.uploadedLights) {
        float position[kMaxLightsPerObject * 4], color[kMaxLightsPerObject * 4],
            spot[kMaxLightsPerObject * 4];
        for (size_t k = 0; k < chosen_.size(); ++k) {
            const FrameLight& l = frameLights_[chosen_[k]];
            std::copy(l.position, l.position + 4, position + k * 4);
            std::copy(l.color, l.color + 4, color + k * 4);
            std::copy(l.spot, l.spot + 4, spot + k * 4);
        }
        auto n = static_cast<GLsizei>(chosen_.size());
        glUniform4fv(v.uLightPosition, n, position);
        glUniform4fv(v.uLightColor, n, color);
        glUniform4fv(v.uLightSpot, n, spot);
        v.uploadedLights = chosen_;
    }

    glUniformMatrix4fv(v.uModel, 1, GL_FALSE, item.model.m);
    glUniformMatrix3fv(v.uNormalMatrix, 1, GL_FALSE, item.normalMatrix);
    glUniform4f(v.uColor, m.color.r, m.color.g, m.color.b, m.color.a);
    glUniform3f(v.uEmission, m.emission.r, m.emission.g, m.emission.b);
    glUniform1f(v.uTiling, m.textureTiling);
    glUniform2f(v.uTextureSize, m.textureSize.x, m.textureSize.y);
    if (texture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    // A mirroring scale turns the triangles' winding around.
    glFrontFace(item.mirrored ? GL_CW : GL_CCW);
    const Mesh& mesh = meshes_[static_cast<int>(item.renderer->mesh)];
    glBindVertexArray(mesh.vao);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr);
}

// Queues the quads of all texts into the shared batch. They use the same atlas texture and fill,
// so they are normally drawn together.
void SceneRenderer::DrawTexts(const std::vector<TextMesh*>& texts, const Mat4& viewProjection,
                              Vector3 cameraPosition) {
    if (texts.empty()) return;
    QuadBatch::Fog fog{RenderSettings::fog ? std::max(RenderSettings::fogDensity, 0.0f) : 0.0f,
                       RenderSettings::fogColor, cameraPosition};
    quads_.Begin(viewProjection, fog);
    for (TextMesh* text : texts) {
        // Empty or fully transparent text is skipped before it puts glyphs into the atlas.
        if (text->text.empty() || text->color.a <= 0) continue;
        const GlyphAtlas::Face* face = glyphs_.GetFace(text->font.get(), text->fontSize);
        if (!face) continue;
        // The anchor counts through a grid of three columns, row by row. Anchor 5 gives column 2
        // and row 1, so the origin lies at the right edge, halfway down.
        const int column = static_cast<int>(text->anchor) % 3;
        const int row = static_cast<int>(text->anchor) / 3;
        TextLayout layout = TextLayout::Build(glyphs_, *face, text->text, 0, column * 0.5f, 1);
        const float ax = layout.width * column * 0.5f;
        const float ay = layout.height * row * 0.5f;
        // Pixels of the raster size to world units; a clamped raster keeps its world size.
        const float unit =
            text->characterSize * text->fontSize /
            static_cast<float>(std::clamp(text->fontSize, 1, GlyphAtlas::kMaxPixelSize));
        Transform* t = text->transform();
        const Mat4 model = Mat4::TRS(t->position(), t->rotation(), t->lossyScale());
        for (const auto& q : layout.quads) {
            float x0 = (q.x0 - ax) * unit, x1 = (q.x1 - ax) * unit;
            // Layout y grows downwards and world y upwards, so the quad's bottom edge q.y1 becomes
            // the lower value y0.
            float y0 = (ay - q.y1) * unit, y1 = (ay - q.y0) * unit;
            const Vector3 corners[4] = {
                model.TransformPoint({x0, y0, 0}), model.TransformPoint({x1, y0, 0}),
                model.TransformPoint({x1, y1, 0}), model.TransformPoint({x0, y1, 0})};
            const float uv[4] = {q.u0, q.v0, q.u1, q.v1};
            quads_.Add(corners, uv, text->color, glyphs_.texture(), QuadBatch::Fill::Coverage);
        }
    }
    // Add only queues, so without this the last quads would not appear. It must run while Draw's
    // blend and depth state still holds.
    quads_.Flush();
}

}  // namespace engine
