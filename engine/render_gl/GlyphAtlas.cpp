/*
 * Rasterises font glyphs on demand into one shared texture and hands out their metrics and texture
 * coordinates. GetFace opens a font at a pixel size and caches it; GetGlyph looks a character up
 * under that face, and on a first request renders it, finds room with Place and uploads it. When
 * the texture is full, Clear forgets the glyphs and packing starts again from the top. Faces
 * survive a Clear, and failures are remembered so that they are not tried or logged again.
 */
#include "engine/render_gl/internal/GlyphAtlas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Font.h"

namespace engine {

namespace {
constexpr int kPadding = 1;  // keeps linear filtering from bleeding between neighbours
}

// A failed TTF_Init is logged and the texture is still made.
GlyphAtlas::GlyphAtlas() {
    if (TTF_Init() != 0) Log::Error(std::string("Render: text is unavailable: ") + TTF_GetError());
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Zeroed explicitly, because a texture created without data has undefined contents and linear
    // filtering can read the gaps between glyphs.
    std::vector<uint8_t> clear(static_cast<size_t>(kSize) * kSize * 4, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 clear.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlyphAtlas::~GlyphAtlas() {
    // Fonts must be closed while SDL_ttf is still initialised, so this comes before TTF_Quit.
    for (auto& [key, face] : faces_) TTF_CloseFont(static_cast<TTF_Font*>(face->font));
    faces_.clear();
    if (TTF_WasInit()) TTF_Quit();
    glDeleteTextures(1, &texture_);
}

// The size is clamped before the lookup, so oversized requests share one face. A path that fails
// to open is refused from then on for sizes not already cached.
const GlyphAtlas::Face* GlyphAtlas::GetFace(const std::string& path, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    auto key = std::make_pair(path, pixelSize);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second.get();
    // No file at all was reported where the font was chosen.
    if (path.empty() || failedPaths_.count(path)) return nullptr;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        Log::Error("Render: cannot open the font '" + path + "': " + TTF_GetError());
        failedPaths_.insert(path);
        return nullptr;
    }
    auto face = std::make_unique<Face>();
    // Faces are not removed before the destructor, so size plus one is a fresh id: the first face
    // gets 1, the second 2.
    face->id = static_cast<int>(faces_.size()) + 1;
    face->lineHeight = TTF_FontHeight(font);
    face->lineSkip = TTF_FontLineSkip(font);
    face->font = font;
    const Face* out = face.get();
    faces_.emplace(key, std::move(face));
    return out;
}

const GlyphAtlas::Face* GlyphAtlas::GetFace(const Font* font, int pixelSize) {
    static const std::string defaultPath = Font::Default()->path;
    return GetFace(font ? font->path : defaultPath, pixelSize);
}

// Returns null when the font lacks the character. A returned pointer leads into glyphs_, so Clear
// ends its life.
const GlyphAtlas::Glyph* GlyphAtlas::GetGlyph(const Face& face, char32_t codepoint) {
    // The face id fills the upper 32 bits and the character the lower: face 2 with 'A' (65) gives
    // 2 * 2^32 + 65.
    const uint64_t key = (static_cast<uint64_t>(face.id) << 32) | codepoint;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    if (missing_.count(key)) return nullptr;

    auto* font = static_cast<TTF_Font*>(face.font);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (!TTF_GlyphIsProvided32(font, codepoint) ||
        TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) {
        missing_.insert(key);
        return nullptr;
    }
    Glyph glyph;
    glyph.advance = advance;
    glyph.offsetX = std::min(0, minX);
    SDL_Surface* surface =
        TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
    // Without a surface the glyph is still cached, with its advance and offset, so the text keeps
    // its spacing.
    if (surface) {
        int x = 0, y = 0;
        if (!Place(surface->w, surface->h, x, y)) {
            // Full: start again. Text drawn later this frame simply re-rasterises its glyphs.
            Clear();
            // Failing in an emptied atlas means the glyph can never fit, so it is recorded as
            // missing.
            if (!Place(surface->w, surface->h, x, y)) {
                SDL_FreeSurface(surface);
                missing_.insert(key);
                return nullptr;
            }
        }
        glBindTexture(GL_TEXTURE_2D, texture_);
        // Blended surfaces are 32-bit with padded rows.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, surface->pitch / 4);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        SDL_LockSurface(surface);
        // Every pixel is white: only alpha is read, so the channel order does not matter.
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, surface->w, surface->h, GL_RGBA, GL_UNSIGNED_BYTE,
                        surface->pixels);
        SDL_UnlockSurface(surface);
        // Unpack state is global to the context; a leftover row length would skew later texture
        // uploads.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glyph.width = surface->w;
        glyph.height = surface->h;
        glyph.u0 = static_cast<float>(x) / kSize;
        glyph.v0 = static_cast<float>(y) / kSize;
        glyph.u1 = static_cast<float>(x + surface->w) / kSize;
        glyph.v1 = static_cast<float>(y + surface->h) / kSize;
        SDL_FreeSurface(surface);
    }
    return &glyphs_.emplace(key, glyph).first->second;
}

// Packs glyphs left to right on shelves. After a 10 by 20 glyph at (0, 0) the next starts at x =
// 11; once the row is full, a new shelf opens at y = 21, below the tallest glyph so far plus
// padding.
bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
    if (width + kPadding > kSize || height + kPadding > kSize) return false;
    if (shelfX_ + width + kPadding > kSize) {
        shelfX_ = 0;
        shelfY_ += shelfHeight_;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height + kPadding > kSize) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height + kPadding);
    return true;
}

// The old pixels stay in the texture until overwritten. The generation changes so that holders of
// earlier coordinates can tell they are stale.
void GlyphAtlas::Clear() {
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    ++generation_;
}

}  // namespace engine
