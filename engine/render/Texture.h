#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A picture as RGBA8 pixels, rows from the top. Shared by materials, images and sprites.
class Texture {
public:
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4

    // Kept by the asset registry until Resources::UnloadUnusedAssets finds nothing else holding
    // it. Pixels that do not match the size give a 1 x 1 magenta picture and an error line.
    static std::shared_ptr<Texture> Create(std::string name, int width, int height,
                                           std::vector<uint8_t> rgba);
    // Rises whenever pixels change, so a backend knows to upload again.
    uint64_t version = 1;
};

// A picture as the UI and the game refer to it.
using Sprite = Texture;

}  // namespace engine
