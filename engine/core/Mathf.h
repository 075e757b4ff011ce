/*
 * Small stateless float helpers for clamping, blending, stepping and tolerant comparison, plus a
 * noise function.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;

    static constexpr float Clamp(float v, float lo, float hi) {
        return v < lo ? lo : (v > hi ? hi : v);
    }
    static constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    // With t clamped, the result doesn't extrapolate: Lerp(2, 6, 1.5) gives 6.
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float MoveTowards(float current, float target, float maxDelta) {
        // Landing on target exactly prevents overshoot: 9 towards 10 by 3 gives 10.
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + std::copysign(maxDelta, target - current);
    }
    static bool Approximately(float a, float b) {
        // The tolerance grows with magnitudes above 1: about 0.001 at 1000, but 1e-6 near zero.
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
    }

    // Two-dimensional gradient noise, values in about [0, 1]; 0.5 at integer points.
    static float PerlinNoise(float x, float y);
};

}  // namespace engine
