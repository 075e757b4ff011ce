#pragma once

namespace engine {

// A banner's size in density-independent pixels.
struct AdSize {
    int width = 320;
    int height = 50;

    static constexpr AdSize Banner() { return {320, 50}; }
    bool operator==(const AdSize&) const = default;
};

}  // namespace engine
