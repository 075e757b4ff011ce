#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

// GL copies of the pictures that materials and images use, uploaded again when a picture's
// version rises and dropped once the picture itself is gone. Needs a current GL context.
class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The GL texture for picture, or 0 for an empty picture.
    unsigned Get(const std::shared_ptr<Texture>& picture);
    // Deletes the copies whose pictures no longer exist.
    void DropUnused();

private:
    struct Entry {
        std::weak_ptr<Texture> source;
        unsigned id = 0;
        uint64_t version = 0;
    };
    std::unordered_map<const Texture*, Entry> entries_;
};

}  // namespace engine
