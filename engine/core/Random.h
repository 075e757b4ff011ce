#pragma once

#include <cstdint>

namespace engine {

// The one global generator (xorshift128), the same sequence for the same seed on every machine.
class Random {
public:
    static void InitState(uint32_t seed);
    // Uniform in [0, 1], both ends included.
    static float value();
    // Uniform in [min, max); min when max <= min.
    static int Range(int min, int max);
    // Uniform in [min, max].
    static float Range(float min, float max);

private:
    static uint32_t Next();
};

}  // namespace engine
