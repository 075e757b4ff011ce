/*
 * Paints shapes into a byte buffer; each pixel goes through Set, which clips it, so Fill and
 * Ellipse may be given shapes that run past the edge.
 */
#include "scenes/Drawing.h"

#include <algorithm>
#include <utility>

namespace scenes {

Drawing::Drawing(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 255) {}

void Drawing::Set(int x, int y, engine::Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = static_cast<uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255);
    p[1] = static_cast<uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255);
    p[2] = static_cast<uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255);
    p[3] = 255;
}

void Drawing::Fill(int x0, int y0, int x1, int y1, engine::Color c) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) Set(x, y, c);
}

void Drawing::Ellipse(float cx, float cy, float rx, float ry, engine::Color c) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Tests the pixel's centre: with cx 2, rx 2 and dy 0, pixels 0 to 3 pass.
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1) Set(x, y, c);
        }
}

std::shared_ptr<engine::Texture> Drawing::Done(const std::string& name) {
    // Paint nothing after this: width and height stay, so Set would index an emptied buffer.
    return engine::Texture::Create(name, width, height, std::move(rgba));
}

}  // namespace scenes
