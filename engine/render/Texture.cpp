/*
 * Makes textures from pixel data and keeps a shared reference to each in a process-wide list. The
 * unload hook later drops those that nothing else holds.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

namespace {
// Every texture made in code, until Resources::UnloadUnusedAssets finds it unreferenced.
std::vector<std::shared_ptr<Texture>>& Generated() {
    static std::vector<std::shared_ptr<Texture>> textures;
    return textures;
}

void DropUnreferenced() {
    auto& all = Generated();
    // A count of 1 means that only this list still owns the texture.
    std::erase_if(all, [](const std::shared_ptr<Texture>& t) { return t.use_count() == 1; });
}
}  // namespace

std::shared_ptr<Texture> Texture::Create(std::string name, int width, int height,
                                         std::vector<uint8_t> rgba) {
    // A static initializer runs once, so the hook is added with the first texture and not again.
    static const bool hooked = (Resources::AddUnloadHook(DropUnreferenced), true);
    (void)hooked;
    auto texture = std::make_shared<Texture>();
    texture->name = std::move(name);
    // Four bytes per pixel: 2 x 3 needs 24. Negative sizes become 0 before the conversion to
    // size_t, where they would turn huge.
    size_t expected = static_cast<size_t>(std::max(0, width)) * std::max(0, height) * 4;
    if (width <= 0 || height <= 0 || rgba.size() != expected) {
        Log::Error("Texture '" + texture->name + "': " + std::to_string(rgba.size()) +
                   " bytes do not make a " + std::to_string(width) + " x " +
                   std::to_string(height) + " RGBA picture; using 1 x 1 magenta.");
        width = height = 1;
        rgba = {255, 0, 255, 255};
    }
    texture->width = width;
    texture->height = height;
    texture->pixels = std::move(rgba);
    Generated().push_back(texture);
    return texture;
}

}  // namespace engine
