/*
 * Capture walks the current World's active components, culls each mesh against the main camera,
 * gives it lights and a shader variant, and sorts the result into a list that Draw replays with
 * raw GL calls. The constructor uploads the primitive meshes the items point to, so it needs a
 * current GL context, as do Capture, Draw and the destructor. Draw relies on the item order and
 * the light set numbers that Capture leaves behind. Programs and textures are cached across
 * captures, so a second Capture makes only those not met before.
 */
#pragma once

// The render benchmark's floor: the meshes, materials and lights of the scene as it stands,
// captured once into plain arrays, then drawn by a bare GL loop with the engine's own shader
// variants. No engine object is touched while it draws.
#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render_gl/internal/GlProgram.h"
#include "engine/render_gl/internal/Mat4.h"
#include "engine/render_gl/internal/PrimitiveGeometry.h"
#include "engine/render_gl/internal/SceneShader.h"

class RenderFloor {
public:
    // The most lights one item carries: it sizes the item's arrays, stops the search in AddItem
    // and so bounds LIGHT_COUNT in Variant.
    static constexpr int kMaxLights = 16;

    RenderFloor(int width, int height) : width_(width), height_(height) {
        // The loop index is both the PrimitiveMesh value to build and its slot in meshes_, which
        // is how AddItem finds the mesh again. The bound and the array size must change together.
        for (int kind = 0; kind < 5; ++kind) {
            auto g = engine::PrimitiveGeometry::Build(static_cast<engine::PrimitiveMesh>(kind));
            Mesh& m = meshes_[kind];
            glGenVertexArrays(1, &m.vao);
            glBindVertexArray(m.vao);
            glGenBuffers(1, &m.vbo);
            glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
            using V = engine::PrimitiveGeometry::Vertex;
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.vertices.size() * sizeof(V)),
                         g.vertices.data(), GL_STATIC_DRAW);
            glGenBuffers(1, &m.ibo);
            // The bound vertex array records this binding, so Draw binds only the vertex array;
            // unbinding the index buffer before the vertex array would lose the indices.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(g.indices.size() * sizeof(uint16_t)),
                         g.indices.data(), GL_STATIC_DRAW);
            // Each attribute takes its data from the buffer bound to GL_ARRAY_BUFFER at this
            // moment, so these calls must follow that bind. Attribute 2 reads two floats starting
            // at u.
            Attribute(0, 3, offsetof(V, position));
            Attribute(1, 3, offsetof(V, normal));
            Attribute(2, 2, offsetof(V, u));
            m.indexCount = static_cast<GLsizei>(g.indices.size());
        }
        glBindVertexArray(0);
    }
    // Programs are not deleted in the body: their unique_ptrs release them when programs_ is
    // destroyed just after it.
    ~RenderFloor() {
        for (Mesh& m : meshes_) {
            glDeleteBuffers(1, &m.vbo);
            glDeleteBuffers(1, &m.ibo);
            glDeleteVertexArrays(1, &m.vao);
        }
        for (auto& [picture, id] : textures_) glDeleteTextures(1, &id);
    }

    // What the engine's renderer would draw from the main camera now: the same culling, order
    // and light choice, computed here once.
    void Capture() {
        // Emptied before the camera check, so without a main camera Draw only clears the target,
        // to the background last captured.
        items_.clear();
        const engine::Camera* camera = engine::Camera::main();
        if (!camera) return;
        background_ = camera->backgroundColor;
        engine::Transform* eye = camera->transform();
        camera_ = eye->position();
        // AddItem culls with this matrix and measures distance from camera_, so both must be set
        // before an item is added. The cast keeps the aspect ratio a fraction: 1280 / 720 gives
        // 1.78, not 1.
        viewProjection_ =
            engine::Mat4::Perspective(camera->fieldOfView, static_cast<float>(width_) / height_,
                                      camera->nearClipPlane, camera->farClipPlane) *
            engine::Mat4::View(camera_, eye->rotation());
        std::vector<Light> lights;
        std::vector<engine::MeshRenderer*> meshes;
        for (engine::Component* c : engine::World::Current().allComponents()) {
            auto* b = dynamic_cast<engine::Behaviour*>(c);
            if (!b || !b->enabled() || b->IsDestroyRequested() ||
                !b->gameObject()->activeInHierarchy())
                continue;
            if (auto* m = dynamic_cast<engine::MeshRenderer*>(b)) meshes.push_back(m);
            if (auto* l = dynamic_cast<engine::Light*>(b)) AddLight(*l, lights);
        }
        // AddItem takes the first lights that reach an item, so this order decides which ones get
        // its places: directional lights first, as -1 is below any squared distance, then those
        // nearest the camera, not the item. Ties stay in component order.
        std::stable_sort(lights.begin(), lights.end(), [this](const Light& a, const Light& b) {
            float da = a.directional ? -1 : (a.centre - camera_).sqrMagnitude();
            float db = b.directional ? -1 : (b.centre - camera_).sqrMagnitude();
            return da < db;
        });
        for (engine::MeshRenderer* r : meshes) AddItem(*r, lights);
        // Opaque items come first, near to far, so the depth test can reject hidden pixels early;
        // transparent ones follow, far to near, so that each blends over what lies behind it.
        std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
            if (a.transparent != b.transparent) return !a.transparent;
            return a.transparent ? a.distance > b.distance : a.distance < b.distance;
        });
        // Equal light lists get equal numbers, counted from 0: the lists {0, 2}, {1}, {0, 2} give
        // 0, 1, 0. For a list already present, emplace changes nothing and returns the existing
        // entry.
        std::map<std::vector<int>, int> sets;
        for (Item& item : items_) {
            // The pointer stays valid while further variants are added, because std::map does not
            // move its elements.
            item.program = &Variant(item.lightCount, item.texture != 0, item.cones);
            item.lightSet = sets.emplace(item.chosen, static_cast<int>(sets.size())).first->second;
        }
    }

    // One frame of the captured scene, waiting for GL to finish it.
    void Draw() {
        glViewport(0, 0, width_, height_);
        // glClear obeys the depth mask: with writes off, the old depths would remain and hide
        // parts of the new frame.
        glDepthMask(GL_TRUE);
        glClearColor(background_.r, background_.g, background_.b, 1);
        glClearDepth(1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glDisable(GL_BLEND);
        // Programs keep their uniforms between frames, but a new Capture may move the camera or
        // renumber the light sets, so each frame treats them as stale. The value -1 matches no
        // set.
        for (auto& [key, program] : programs_) {
            program.frameSet = false;
            program.uploadedLights = -1;
        }
        bool blending = false;
        const Program* current = nullptr;
        for (const Item& item : items_) {
            // Runs at most once a frame, at the first transparent item; the sort ensures that no
            // opaque item follows, so the loop never switches back. With depth writes off, opaque
            // items still hide transparent ones, but transparent ones do not hide each other.
            if (item.transparent && !blending) {
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                glDepthMask(GL_FALSE);
                blending = true;
            }
            Program& p = *item.program;
            if (current != &p) {
                p.program->Use();
                current = &p;
            }
            // These values are the same for all items, so a program receives them once a frame, at
            // its first use. Uniform calls act on the program in use, hence Use above.
            if (!p.frameSet) {
                p.frameSet = true;
                glUniformMatrix4fv(p.uViewProjection, 1, GL_FALSE, viewProjection_.m);
                glUniform3f(p.uCamera, camera_.x, camera_.y, camera_.z);
                // Ambient light and fog are read here rather than in Capture, so a change to them
                // shows in the next Draw without capturing again.
                const engine::Color a = engine::RenderSettings::ambientLight;
                glUniform3f(p.uAmbient, a.r, a.g, a.b);
                glUniform1f(p.uFogDensity, engine::RenderSettings::fog
                                               ? std::max(engine::RenderSettings::fogDensity, 0.0f)
                                               : 0.0f);
                const engine::Color f = engine::RenderSettings::fogColor;
                glUniform3f(p.uFogColor, f.r, f.g, f.b);
                glUniform1i(p.uTex, 0);
            }
            // Skips the uploads while the program still holds this set. The number is kept per
            // program because uniforms are: the same set drawn with another variant must be sent
            // again.
            if (item.lightCount > 0 && p.uploadedLights != item.lightSet) {
                p.uploadedLights = item.lightSet;
                glUniform4fv(p.uLightPosition, item.lightCount, item.lightPosition.data());
                glUniform4fv(p.uLightColor, item.lightCount, item.lightColor.data());
                glUniform4fv(p.uLightSpot, item.lightCount, item.lightSpot.data());
            }
            glUniformMatrix4fv(p.uModel, 1, GL_FALSE, item.model.m);
            glUniformMatrix3fv(p.uNormalMatrix, 1, GL_FALSE, item.normalMatrix);
            glUniform4fv(p.uColor, 1, item.color);
            glUniform3fv(p.uEmission, 1, item.emission);
            glUniform1f(p.uTiling, item.tiling);
            glUniform2fv(p.uTextureSize, 1, item.textureSize);
            if (item.texture) {
                glActiveTexture(GL_TEXTURE0);
                glBindTexture(GL_TEXTURE_2D, item.texture);
            }
            // A mirroring scale reverses the winding of the triangles; without the swap, back-face
            // culling would drop the side that faces the camera.
            glFrontFace(item.mirrored ? GL_CW : GL_CCW);
            glBindVertexArray(item.mesh->vao);
            // The index type must match the uint16_t indices uploaded in the constructor; the null
            // pointer means offset 0 in the vertex array's index buffer.
            glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_SHORT, nullptr);
        }
        glFrontFace(GL_CCW);
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_TRUE);
        glBindVertexArray(0);
        // Blocks until GL has finished, so a timer around Draw covers the drawing itself and not
        // just the queuing of commands.
        glFinish();
    }

    size_t itemCount() const { return items_.size(); }

private:
    struct Mesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
    };
    // A light in the layout of the shader arrays, four floats each, followed by what the CPU needs
    // to sort it and test its reach.
    struct Light {
        float position[4], color[4], spot[4];
        engine::Vector3 centre;
        float range;
        bool directional, spotCone;
    };
    struct Program {
        std::unique_ptr<engine::GlProgram> program;
        GLint uModel, uViewProjection, uNormalMatrix, uTiling, uTextureSize, uLightPosition,
            uLightColor, uLightSpot, uColor, uEmission, uAmbient, uTex, uCamera, uFogDensity,
            uFogColor;
        bool frameSet = false;
        int uploadedLights = -1;  // the light set its arrays hold
    };
    // All that one draw call needs, held by value except mesh and program, which point into
    // meshes_ and programs_ of the same RenderFloor.
    struct Item {
        const Mesh* mesh;
        Program* program = nullptr;
        engine::Mat4 model;
        float normalMatrix[9];
        float color[4], emission[3], tiling, textureSize[2];
        GLuint texture;
        int lightCount = 0;
        bool cones = false;
        int lightSet = 0;  // items with the same lights share a number
        std::array<float, kMaxLights * 4> lightPosition{}, lightColor{}, lightSpot{};
        std::vector<int> chosen;  // indices of its lights
        float distance;
        bool mirrored, transparent;
    };

    static void Attribute(GLuint index, GLint size, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE,
                              sizeof(engine::PrimitiveGeometry::Vertex),
                              reinterpret_cast<void*>(offset));
    }

    // Appends nothing for a light with no intensity or, unless it is directional, no range; this
    // also keeps the division by the squared range away from zero.
    static void AddLight(const engine::Light& light, std::vector<Light>& out) {
        const bool directional = light.type == engine::LightType::Directional;
        if (light.intensity <= 0 || (!directional && light.range <= 0)) return;
        const engine::Vector3 p = light.transform()->position();
        const engine::Vector3 d = light.transform()->forward();
        const float i = light.intensity;
        Light l{};
        // A directional light stores the direction towards it with a fourth component of 0, other
        // lights their place with 1.
        if (directional)
            l.position[0] = -d.x, l.position[1] = -d.y, l.position[2] = -d.z, l.position[3] = 0;
        else
            l.position[0] = p.x, l.position[1] = p.y, l.position[2] = p.z, l.position[3] = 1;
        l.color[0] = light.color.r * i, l.color[1] = light.color.g * i,
        l.color[2] = light.color.b * i;
        // The inverse squared range: a range of 2 gives 0.25. Directional lights have no limit and
        // get 0.
        l.color[3] = directional ? 0.0f : 1.0f / (light.range * light.range);
        l.spot[0] = d.x, l.spot[1] = d.y, l.spot[2] = d.z;
        // Cosine of half the cone angle: pi / 360 halves and converts to radians in one step, so
        // 60 degrees give cos(0.524), about 0.866. Other lights get -2, a value no cosine can
        // take.
        l.spot[3] = light.type == engine::LightType::Spot
                        ? std::cos(std::clamp(light.spotAngle, 1.0f, 179.0f) * 3.14159265f / 360.0f)
                        : -2.0f;
        l.centre = p;
        l.range = light.range;
        l.directional = directional;
        l.spotCone = light.type == engine::LightType::Spot;
        out.push_back(l);
    }

    void AddItem(const engine::MeshRenderer& r, const std::vector<Light>& lights) {
        engine::Transform* t = r.transform();
        const engine::Quaternion rotation = t->rotation();
        const engine::Vector3 scale = t->lossyScale();
        Item item{};
        item.model = engine::Mat4::TRS(t->position(), rotation, scale);
        // The world box of the unit primitive, as the renderer culls and lights by it.
        const float half[3] = {0.5f, r.mesh == engine::PrimitiveMesh::Capsule ? 1.0f : 0.5f, 0.5f};
        const engine::Vector3 centre = item.model.TransformPoint(engine::Vector3::zero());
        engine::Vector3 extent;
        // Summing the absolute model axes, each times its half size, gives the half size of the
        // world box. A cube scaled to 2 and turned 45 degrees about y gets 0.707 + 0.707 = 1.41 in
        // x.
        for (int axis = 0; axis < 3; ++axis)
            extent += engine::Vector3{std::fabs(item.model.m[axis * 4 + 0]) * half[axis],
                                      std::fabs(item.model.m[axis * 4 + 1]) * half[axis],
                                      std::fabs(item.model.m[axis * 4 + 2]) * half[axis]};
        const engine::Vector3 lo = centre - extent, hi = centre + extent;
        // Returning before Upload and the light search means that an item out of view costs no
        // texture and no variant.
        if (Outside(lo, hi)) return;
        const engine::Vector3 axes[3] = {rotation * engine::Vector3::right(),
                                         rotation * engine::Vector3::up(),
                                         rotation * engine::Vector3::forward()};
        const float s[3] = {scale.x, scale.y, scale.z};
        // Builds rotation times inverse scale, which keeps normals perpendicular under uneven
        // scaling: a scale of 2 along x shortens that axis to 0.5. A scale near zero gives 0
        // instead of a huge or infinite factor.
        for (int a = 0; a < 3; ++a) {
            const float inv = std::fabs(s[a]) > 1e-6f ? 1.0f / s[a] : 0.0f;
            item.normalMatrix[a * 3 + 0] = axes[a].x * inv;
            item.normalMatrix[a * 3 + 1] = axes[a].y * inv;
            item.normalMatrix[a * 3 + 2] = axes[a].z * inv;
        }
        // One or three negative scales mirror the mesh; two amount to a rotation and leave the
        // product positive.
        item.mirrored = scale.x * scale.y * scale.z < 0;
        // Left squared, since it only serves to order the items.
        item.distance = ((lo + hi) * 0.5f - camera_).sqrMagnitude();
        const engine::Material& m = r.material;
        item.transparent = m.color.a < 0.999f;
        item.color[0] = m.color.r, item.color[1] = m.color.g, item.color[2] = m.color.b,
        item.color[3] = m.color.a;
        item.emission[0] = m.emission.r, item.emission[1] = m.emission.g,
        item.emission[2] = m.emission.b;
        item.tiling = m.textureTiling;
        item.textureSize[0] = m.textureSize.x, item.textureSize[1] = m.textureSize.y;
        item.texture = Upload(m.texture);
        item.mesh = &meshes_[static_cast<int>(r.mesh)];
        for (size_t i = 0; i < lights.size(); ++i) {
            const Light& l = lights[i];
            // The remaining lights are dropped; as the list is sorted, those are the ones farthest
            // from the camera.
            if (item.lightCount == kMaxLights) break;
            if (!l.directional && !Touches(l.centre, l.range, lo, hi)) continue;
            item.chosen.push_back(static_cast<int>(i));
            item.cones = item.cones || l.spotCone;
            // Offset of this light's four floats: the third light (index 2) starts at 8 in each of
            // the three arrays.
            const size_t k = static_cast<size_t>(item.lightCount++) * 4;
            std::copy(l.position, l.position + 4, item.lightPosition.begin() + k);
            std::copy(l.color, l.color + 4, item.lightColor.begin() + k);
            std::copy(l.spot, l.spot + 4, item.lightSpot.begin() + k);
        }
        items_.push_back(item);
    }

    // True when all eight corners lie beyond the same clip plane. A box whose corners are outside
    // different planes is kept, so the test may keep an unseen item but does not drop a visible
    // one.
    bool Outside(engine::Vector3 lo, engine::Vector3 hi) const {
        const float* m = viewProjection_.m;
        int outside[6] = {};
        for (int corner = 0; corner < 8; ++corner) {
            // The bits of corner choose low or high per axis: corner 5 (binary 101) is hi.x, lo.y,
            // hi.z.
            const engine::Vector3 p{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y,
                                    corner & 4 ? hi.z : lo.z};
            const float x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
            const float y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
            const float z = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
            const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
            outside[0] += x<-w, outside[1] += x> w, outside[2] += y < -w;
            outside[3] += y > w, outside[4] += z<-w, outside[5] += z> w;
        }
        return std::any_of(std::begin(outside), std::end(outside), [](int n) { return n == 8; });
    }

    // Measures from the centre to the nearest point of the box; an axis on which the centre lies
    // within the box adds 0. For a box from -1 to 1 in x and a centre at x = 3, dx is 2, so a
    // range of exactly 2 does not touch.
    static bool Touches(engine::Vector3 c, float r, engine::Vector3 lo, engine::Vector3 hi) {
        const float dx = std::max({lo.x - c.x, 0.0f, c.x - hi.x});
        const float dy = std::max({lo.y - c.y, 0.0f, c.y - hi.y});
        const float dz = std::max({lo.z - c.z, 0.0f, c.z - hi.z});
        return dx * dx + dy * dy + dz * dz < r * r;
    }

    // Returns 0, which Capture takes as untextured, for a missing picture, an empty size or too
    // few pixels: 2 x 2 needs 16 values.
    GLuint Upload(const std::shared_ptr<engine::Texture>& picture) {
        if (!picture || picture->width <= 0 || picture->height <= 0 ||
            picture->pixels.size() < static_cast<size_t>(picture->width) * picture->height * 4)
            return 0;
        // A new entry starts at 0, which GL never hands out as a texture name, so a nonzero id
        // means already uploaded.
        GLuint& id = textures_[picture.get()];
        if (id) return id;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture->width, picture->height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, picture->pixels.data());
        // Must follow the upload of level 0; the minifying filter below reads the smaller levels.
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        return id;
    }

    // Compiles a variant on its first request and hands out the same one afterwards.
    Program& Variant(int lights, bool textured, bool cones) {
        // The two low bits hold the flags and the rest the light count, so keys cannot collide: 3
        // lights, textured, no cones give 3 * 4 + 2 = 14.
        Program& p = programs_[lights * 4 + (textured ? 2 : 0) + (cones ? 1 : 0)];
        if (p.program) return p;
        const std::string defines = "#define LIGHT_COUNT " + std::to_string(lights) +
                                    "\n#define TEXTURED " + (textured ? "1" : "0") +
                                    "\n#define CONES " + (cones ? "1" : "0") + "\n";
        p.program = std::make_unique<engine::GlProgram>(engine::kSceneVertexShader,
                                                        engine::kSceneFragmentShader, defines);
        const engine::GlProgram& g = *p.program;
        p.uModel = g.Uniform("uModel"), p.uViewProjection = g.Uniform("uViewProjection");
        p.uNormalMatrix = g.Uniform("uNormalMatrix"), p.uTiling = g.Uniform("uTiling");
        p.uTextureSize = g.Uniform("uTextureSize");
        p.uLightPosition = g.Uniform("uLightPosition"), p.uLightColor = g.Uniform("uLightColor");
        p.uLightSpot = g.Uniform("uLightSpot"), p.uColor = g.Uniform("uColor");
        p.uEmission = g.Uniform("uEmission"), p.uAmbient = g.Uniform("uAmbient");
        p.uTex = g.Uniform("uTex"), p.uCamera = g.Uniform("uCamera");
        p.uFogDensity = g.Uniform("uFogDensity"), p.uFogColor = g.Uniform("uFogColor");
        return p;
    }

    int width_, height_;
    std::array<Mesh, 5> meshes_{};
    std::map<int, Program> programs_;
    std::map<const engine::Texture*, GLuint> textures_;
    std::vector<Item> items_;
    engine::Mat4 viewProjection_;
    engine::Vector3 camera_;
    engine::Color background_;
};
