#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace scenes {

// RGBA8 pixels, rows from the top, opaque white until painted; the scenes draw their pictures
// in code with it and hand them over as a texture.
class Drawing {
public:
    int width, height;
    std::vector<uint8_t> rgba;

    Drawing(int w, int h);

    // One pixel, its colour clamped to 0..1 and opaque; outside the picture it is ignored.
    void Set(int x, int y, engine::Color c);
    // The pixels from (x0, y0) up to but not including (x1, y1).
    void Fill(int x0, int y0, int x1, int y1, engine::Color c);
    // The pixels inside the ellipse centred at (cx, cy) with radii rx, ry.
    void Ellipse(float cx, float cy, float rx, float ry, engine::Color c);
    // The texture of what is painted; the picture is empty afterwards.
    std::shared_ptr<engine::Texture> Done(const std::string& name);
};

}  // namespace scenes
