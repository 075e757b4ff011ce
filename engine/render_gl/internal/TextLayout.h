#pragma once

#include <string_view>
#include <vector>

#include "engine/render_gl/internal/GlyphAtlas.h"

namespace engine {

// UTF-8 text set in lines of glyph cells, in pixels from the block's top-left corner (y down).
struct TextLayout {
    struct Quad {
        float x0, y0, x1, y1;
        float u0, v0, u1, v1;
    };
    std::vector<Quad> quads;
    float width = 0;   // the widest line, or the wrap width when wrapping
    float height = 0;  // every line

    // Breaks at '\n' and, when wrapWidth > 0, before a word (else a glyph) that would pass it.
    // horizontalAlign: 0 left, 0.5 centre, 1 right, within the block's width.
    static TextLayout Build(GlyphAtlas& atlas, const GlyphAtlas::Face& face, std::string_view utf8,
                            float wrapWidth, float horizontalAlign, float lineSpacing);
};

// Code points of UTF-8 text; a malformed byte turns into U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view text);

}  // namespace engine
