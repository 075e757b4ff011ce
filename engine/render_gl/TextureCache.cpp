/*
 * Uploads pictures to GL textures on demand and hands back the same texture id until the picture
 * changes. Entries are keyed by the picture's address and hold only a weak reference, so the cache
 * doesn't keep pictures alive; DropUnused frees the textures of those that are gone.
 */
#include "engine/render_gl/internal/TextureCache.h"

#include <epoxy/gl.h>

namespace engine {

TextureCache::~TextureCache() {
    for (auto& [key, e] : entries_) glDeleteTextures(1, &e.id);
}

unsigned TextureCache::Get(const std::shared_ptr<Texture>& picture) {
    // Zero means no texture. A 2 x 2 picture needs at least 16 bytes, as glTexImage2D would
    // otherwise read past the buffer.
    if (!picture || picture->width <= 0 || picture->height <= 0 ||
        picture->pixels.size() < static_cast<size_t>(picture->width) * picture->height * 4)
        return 0;
    Entry& e = entries_[picture.get()];
    // A new picture may live where a dropped one was: compare owners too.
    bool same =
        !e.source.owner_before(picture) && !picture.owner_before(e.source) && !e.source.expired();
    // Edited pixels are noticed only through version; a change that leaves it alone keeps the old
    // upload.
    if (e.id != 0 && same && e.version == picture->version) return e.id;
    if (e.id == 0) glGenTextures(1, &e.id);
    e.source = picture;
    e.version = picture->version;
    glBindTexture(GL_TEXTURE_2D, e.id);
    // Unpack settings belong to the whole context, so values left by another upload would skew the
    // rows here.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture->width, picture->height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, picture->pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return e.id;
}

void TextureCache::DropUnused() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
