#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace engine {

class Font;

// Glyphs rasterised by SDL2_ttf, kept in one RGBA texture (white with coverage in alpha) so
// that a whole frame's text draws from a single texture. Needs a current GL context.
class GlyphAtlas {
public:
    static constexpr int kSize = 2048;
    static constexpr int kMaxPixelSize = 256;

    struct Glyph {
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        int width = 0, height = 0;  // cell in pixels; the cell's top is the line's top
        int offsetX = 0;            // from the pen position to the cell's left edge
        int advance = 0;
    };
    struct Face {
        int id = 0;
        int lineHeight = 0;
        int lineSkip = 0;
        void* font = nullptr;  // the library's font handle
    };

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The font file at pixelSize (clamped to 1..kMaxPixelSize); nullptr, logged once, when the
    // file cannot be opened.
    const Face* GetFace(const std::string& path, int pixelSize);
    // The font, or the default font when it is unset.
    const Face* GetFace(const Font* font, int pixelSize);
    // nullptr for a glyph the font cannot draw (the layout skips it).
    const Glyph* GetGlyph(const Face& face, char32_t codepoint);
    unsigned texture() const { return texture_; }
    // Rises whenever the atlas ran full and started again.
    uint64_t generation() const { return generation_; }

private:
    bool Place(int width, int height, int& x, int& y);
    void Clear();

    unsigned texture_ = 0;
    std::map<std::pair<std::string, int>, std::unique_ptr<Face>> faces_;
    std::set<std::string> failedPaths_;
    std::unordered_map<uint64_t, Glyph> glyphs_;  // (face id << 32) | codepoint
    std::unordered_set<uint64_t> missing_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    uint64_t generation_ = 0;
};

}  // namespace engine
