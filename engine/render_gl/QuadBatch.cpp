/*
 * Collects coloured or textured quads and draws them in as few calls as their order allows. Begin
 * sets the view and fog, Add queues quads and flushes by itself when the texture or fill changes
 * or the batch is full, and a final Flush draws the rest. Blending, depth and culling are left as
 * the caller set them.
 */
#include "engine/render_gl/internal/QuadBatch.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>

namespace engine {

namespace {

// Positions arrive already in world space, so uMvp holds only the view and projection, and vWorld
// can feed the fog distance directly.
const char* const kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMvp;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vUv = aUv;
    vColor = aColor;
    vWorld = aPosition;
    gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

// Without branches (software GL runs both sides of each): a plain colour samples a white
// texture, and coverage takes the texture's alpha only.
const char* const kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTex;
uniform float uTextureColour;
uniform float uFogDensity;
uniform vec3 uFogColor;
uniform vec3 uCamera;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTex, vUv);
    vec4 c = vec4(vColor.rgb * mix(vec3(1.0), t.rgb, uTextureColour), vColor.a * t.a);
    float d = uFogDensity * distance(vWorld, uCamera);
    fragColor = vec4(mix(uFogColor, c.rgb, exp(-d * d)), c.a);
}
)";

}  // namespace

QuadBatch::QuadBatch() : program_(kVertex, kFragment) {
    uMvp_ = program_.Uniform("uMvp");
    uTex_ = program_.Uniform("uTex");
    uTextureColour_ = program_.Uniform("uTextureColour");
    uFogDensity_ = program_.Uniform("uFogDensity");
    uFogColor_ = program_.Uniform("uFogColor");
    uCamera_ = program_.Uniform("uCamera");
    std::vector<uint16_t> indices;
    indices.reserve(kMaxQuads * 6);
    // The index pattern is the same for each batch, so it is built once. Quad 2 starts at vertex 8
    // and yields 8, 9, 10 and 8, 10, 11. Indices are 16-bit, so kMaxQuads must not exceed 16384.
    for (size_t q = 0; q < kMaxQuads; ++q) {
        auto b = static_cast<uint16_t>(q * 4);
        indices.insert(indices.end(),
                       {b, static_cast<uint16_t>(b + 1), static_cast<uint16_t>(b + 2), b,
                        static_cast<uint16_t>(b + 2), static_cast<uint16_t>(b + 3)});
    }
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glGenBuffers(1, &ibo_);
    // The vertex array records this binding, so Flush need not bind the index buffer again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);
    vertices_.reserve(kMaxQuads * 4);
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps, and without them the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

QuadBatch::~QuadBatch() {
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteVertexArrays(1, &vao_);
}

// Drops quads still queued, so call Flush before beginning again. A fog density of 0 makes the
// shader's exp term 1, which leaves colours untouched.
void QuadBatch::Begin(const Mat4& viewProjection, const Fog& fog) {
    vertices_.clear();
    program_.Use();
    glUniformMatrix4fv(uMvp_, 1, GL_FALSE, viewProjection.m);
    glUniform1i(uTex_, 0);
    glUniform1f(uFogDensity_, fog.density);
    glUniform3f(uFogColor_, fog.color.r, fog.color.g, fog.color.b);
    glUniform3f(uCamera_, fog.cameraPosition.x, fog.cameraPosition.y, fog.cameraPosition.z);
}

// Corners run lower left, lower right, upper right, upper left, matching the index pattern and the
// uv order below.
void QuadBatch::Add(const Vector3 (&corners)[4], const float (&uv)[4], Color color,
                    unsigned texture, Fill fill) {
    // Texture 0 falls back to a plain colour. Plain quads share the white texture, so neighbours
    // in the queue end up in one draw.
    if (fill == Fill::Colour || texture == 0) {
        texture = white_;
        fill = Fill::Colour;
    }
    // Queued quads must be drawn before texture_ and fill_ change, because Flush applies the
    // current values to the whole batch.
    if (!vertices_.empty() && (texture != texture_ || fill != fill_)) Flush();
    // The index buffer covers kMaxQuads quads and no more.
    if (vertices_.size() >= kMaxQuads * 4) Flush();
    texture_ = texture;
    fill_ = fill;
    // uv holds u0, v0, u1, v1: the lower-left corner takes (u0, v1), as pictures run from the top.
    const float us[4] = {uv[0], uv[2], uv[2], uv[0]};
    const float vs[4] = {uv[3], uv[3], uv[1], uv[1]};
    for (int i = 0; i < 4; ++i)
        vertices_.push_back({corners[i].x, corners[i].y, corners[i].z, us[i], vs[i], color.r,
                             color.g, color.b, color.a});
}

// Does nothing when the queue is empty. Four vertices make six indices, so 100 quads are 400
// vertices and 600 indices.
void QuadBatch::Flush() {
    if (vertices_.empty()) return;
    program_.Use();
    // Only a picture takes its colour from the texture; the other fills use the texture's alpha
    // alone.
    glUniform1f(uTextureColour_, fill_ == Fill::Picture ? 1.0f : 0.0f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Fresh storage of just the size needed, so the driver need not wait for the previous draw.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT,
                   nullptr);
    glBindVertexArray(0);
    vertices_.clear();
}

}  // namespace engine
