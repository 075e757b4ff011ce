/*
 * Turns UTF-8 text into positioned glyph quads, in pixels with y growing downward from the top of
 * the block. Text is decoded to code points, glyphs are placed along a pen and broken into lines,
 * and a second pass aligns the lines, which has to wait until the widest one is known. Glyph
 * positions stay relative to their own line until that pass.
 */
#include "engine/render_gl/internal/TextLayout.h"

#include <algorithm>

namespace engine {

// Combines the payload bits of a lead byte with six from each continuation byte: C3 A9 starts as
// 0x03 and becomes (0x03 << 6) | 0x29 = 0xE9.
std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        int extra = lead < 0x80           ? 0
                    : (lead >> 5) == 0x6  ? 1
                    : (lead >> 4) == 0xE  ? 2
                    : (lead >> 3) == 0x1E ? 3
                                          : -1;
        char32_t cp = extra == 0   ? lead
                      : extra == 1 ? lead & 0x1F
                      : extra == 2 ? lead & 0x0F
                                   : lead & 0x07;
        // Rejects a stray continuation byte (extra is -1) and a sequence cut off by the end of the
        // text, so the loop below stays in bounds.
        bool ok = extra >= 0 && i + static_cast<size_t>(extra) < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (c & 0x3F);
        }
        // Only one byte is consumed on failure, so a valid character right after a broken lead
        // survives: C3 41 gives U+FFFD, then 'A'.
        if (!ok) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

namespace {

struct Placed {
    GlyphAtlas::Glyph glyph;
    float penX;
    bool space;
};

struct Line {
    std::vector<Placed> glyphs;
    float width = 0;
};

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

}  // namespace

TextLayout TextLayout::Build(GlyphAtlas& atlas, const GlyphAtlas::Face& face, std::string_view utf8,
                             float wrapWidth, float horizontalAlign, float lineSpacing) {
    std::vector<Line> lines(1);
    // Glyph index in the current line after the last space, where a wrap may break.
    size_t breakAt = 0;
    float pen = 0;
    bool wrapped = false;  // the current line began at a wrap, so leading spaces go
    for (char32_t cp : DecodeUtf8(utf8)) {
        if (cp == U'\r') continue;
        if (cp == U'\n') {
            lines.back().width = pen;
            lines.emplace_back();
            pen = 0;
            breakAt = 0;
            wrapped = false;
            continue;
        }
        const GlyphAtlas::Glyph* found = atlas.GetGlyph(face, cp);
        // A skipped glyph leaves the pen where it is, so it takes no room.
        if (!found) continue;
        GlyphAtlas::Glyph glyph = *found;  // the atlas may start again on a later glyph
        Line& line = lines.back();
        // Spaces don't trigger a wrap and may hang past the edge. The empty-line test lets a glyph
        // wider than wrapWidth still be placed.
        if (wrapWidth > 0 && !IsSpace(cp) && pen + glyph.advance > wrapWidth &&
            !line.glyphs.empty()) {
            Line next;
            // With wrapWidth 50 and advances of 10, the 'e' of "ab cdef" overflows at pen 50. "cd"
            // moves down, shifted by 30, the pen becomes 20 and the old line's width is 20. With
            // no space to break at, nothing is carried and the word splits here.
            size_t from = breakAt > 0 ? breakAt : line.glyphs.size();
            float shift = from < line.glyphs.size() ? line.glyphs[from].penX : pen;
            for (size_t k = from; k < line.glyphs.size(); ++k)
                next.glyphs.push_back(
                    {line.glyphs[k].glyph, line.glyphs[k].penX - shift, line.glyphs[k].space});
            line.glyphs.resize(from);
            // The line ends at its last glyph that is not a space.
            float end = 0;
            for (const Placed& p : line.glyphs)
                if (!p.space) end = p.penX + static_cast<float>(p.glyph.advance);
            line.width = end;
            pen -= shift;
            lines.push_back(std::move(next));
            breakAt = 0;
            wrapped = true;
        }
        // The push_back above may have reallocated lines, so the earlier reference can't be used
        // any more.
        Line& current = lines.back();
        if (IsSpace(cp) && current.glyphs.empty() && wrapped) continue;
        current.glyphs.push_back({glyph, pen, IsSpace(cp)});
        pen += static_cast<float>(glyph.advance);
        if (IsSpace(cp)) breakAt = current.glyphs.size();
    }
    lines.back().width = pen;

    TextLayout out;
    for (const Line& line : lines) out.width = std::max(out.width, line.width);
    // Alignment is then measured against the wrap box rather than the widest line: a 60-wide line
    // in a box of 100 at 0.5 starts at 20.
    if (wrapWidth > 0) out.width = std::max(out.width, wrapWidth);
    const float skip = static_cast<float>(face.lineSkip) * lineSpacing;
    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        float left = (out.width - line.width) * horizontalAlign;
        float top = skip * static_cast<float>(l);
        for (const Placed& p : line.glyphs) {
            const auto& g = p.glyph;
            if (p.space || g.width == 0 || g.height == 0) continue;
            float x0 = left + p.penX + static_cast<float>(g.offsetX);
            out.quads.push_back({x0, top, x0 + g.width, top + g.height, g.u0, g.v0, g.u1, g.v1});
        }
    }
    out.height = skip * static_cast<float>(lines.size() - 1) + static_cast<float>(face.lineHeight);
    return out;
}

}  // namespace engine
