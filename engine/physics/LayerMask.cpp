/*
 * Keeps one table of 32 layer names, shared by the lookups and SetLayerName, so a rename shows in
 * later lookups but not in masks already built.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Assert.h"

namespace engine {

namespace {

constexpr int kLayerCount = 32;

// Filled on first use; slots not named here, such as 3, hold empty strings.
std::array<std::string, kLayerCount>& Names() {
    static std::array<std::string, kLayerCount> names = [] {
        std::array<std::string, kLayerCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // An empty name would otherwise match the first unnamed layer.
    if (name.empty()) return -1;
    const auto& names = Names();
    // When two layers share a name, the lower one wins.
    for (int i = 0; i < kLayerCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    // Unsigned, so that layer 31 can be shifted into the top bit. "Default" and "Water" give 1 |
    // 16 = 17.
    unsigned mask = 0;
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    ENGINE_ASSERT(layer >= 0 && layer < kLayerCount, "layers are 0 to 31");
    Names()[layer] = std::move(name);
}

}  // namespace engine
