/*
 * Paints wall, floor, ceiling, door, poster and sign pictures into a Drawing and returns each as a
 * named texture. Grain gives the first four their unevenness; it depends only on the texel and the
 * scale, so the same call paints the same picture again.
 */
#include "scenes/Textures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Mathf.h"
#include "scenes/Drawing.h"

namespace scenes::textures {

namespace {

float Grain(int x, int y, float scale) {
    // The offsets move samples off whole-number points, where Perlin noise has the same value: at
    // scale 0.5, x gives 0.37, 0.87, 1.37.
    return engine::Mathf::PerlinNoise(x * scale + 0.37f, y * scale + 0.71f);
}

}  // namespace

std::shared_ptr<engine::Texture> WallPaper() {
    Drawing c(128, 128);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            // Stripes are 16 texels wide and eight fit into 128, so light and plain still
            // alternate where the texture repeats.
            float stripe = (x / 16) % 2 == 0 ? 0.03f : 0.0f;
            float n = Grain(x, y, 0.08f) * 0.12f + Grain(x, y, 0.5f) * 0.05f;
            float v = 0.72f + stripe + n;
            c.Set(x, y, {v * 0.93f, v * 0.9f, v * 0.78f});
        }
    return c.Done("WallPaper");
}

std::shared_ptr<engine::Texture> FloorTiles() {
    Drawing c(128, 128);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            bool grout = x % 32 < 2 || y % 32 < 2;
            bool dark = ((x / 32) + (y / 32)) % 2 == 0;
            float n = Grain(x, y, 0.2f) * 0.1f;
            // The noise goes to the tiles alone, so the grout stays an even 0.25.
            float v = grout ? 0.25f : (dark ? 0.42f : 0.55f) + n;
            c.Set(x, y, {v, v * 0.97f, v * 0.92f});
        }
    return c.Done("FloorTiles");
}

std::shared_ptr<engine::Texture> CeilingPanels() {
    Drawing c(64, 64);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            bool seam = x % 32 == 0 || y % 32 == 0;
            float n = Grain(x, y, 0.7f) * 0.08f;
            float v = seam ? 0.5f : 0.8f + n;
            c.Set(x, y, {v, v, v * 0.97f});
        }
    return c.Done("CeilingPanels");
}

std::shared_ptr<engine::Texture> DoorWood() {
    // Fine straight grain along the height: at door size one texel is under a centimetre, so
    // the grain reads as wood up close instead of waves.
    Drawing c(128, 256);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            float wobble = Grain(x, y, 0.01f) * 3.0f;
            // x * 4 against y / 4 stretches the noise 16 times along the height into thin upright
            // streaks.
            float grain = std::sin(x * 0.7f + wobble) * 0.025f + Grain(x * 4, y / 4, 0.3f) * 0.05f;
            // An 8-texel border and a rail across rows 121 to 127 part the door into two panels.
            bool frame = x < 8 || x >= 120 || y < 8 || y >= 248 || (y > 120 && y < 128);
            float v = (frame ? 0.32f : 0.42f) + grain;
            c.Set(x, y, {v * 1.1f, v * 0.75f, v * 0.5f});
        }
    return c.Done("DoorWood");
}

std::shared_ptr<engine::Texture> Poster(int index) {
    Drawing c(64, 96);
    const float paper[3][3] = {{0.93f, 0.91f, 0.84f}, {0.85f, 0.9f, 0.93f}, {0.95f, 0.86f, 0.8f}};
    // The papers repeat from index 3 on. The index must not be negative, or the remainder would
    // point outside the table.
    const float* p = paper[index % 3];
    c.Fill(0, 0, 64, 96, {p[0], p[1], p[2]});
    c.Fill(6, 8, 58, 30, {0.7f - 0.2f * (index % 2), 0.15f, 0.12f});  // a header band
    for (int line = 0; line < 7; ++line) {
        int y = 38 + line * 7;
        int length = 40 - ((line * 13 + index * 7) % 17);
        c.Fill(8, y, 8 + length, y + 3, {0.25f, 0.25f, 0.28f});
    }
    c.Fill(40, 82, 56, 90, {0.2f, 0.45f, 0.25f});  // a stamp
    return c.Done("Poster" + std::to_string(index));
}

std::shared_ptr<engine::Texture> ExitSign() {
    Drawing c(64, 32);
    c.Fill(0, 0, 64, 32, {0.1f, 0.75f, 0.35f});
    // A running figure and an arrow, as blocks.
    c.Fill(10, 8, 16, 14, {1, 1, 1});
    c.Fill(9, 14, 17, 24, {1, 1, 1});
    c.Fill(30, 14, 52, 18, {1, 1, 1});
    // The columns shrink from rows 8 to 24 down to 15 to 17, so the arrowhead tapers to a point
    // level with the shaft's middle, row 16.
    for (int i = 0; i < 8; ++i) c.Fill(44 + i, 8 + i, 46 + i, 24 - i, {1, 1, 1});
    return c.Done("ExitSign");
}

}  // namespace scenes::textures
