/*
 * Clamps to the end keys outside the keyed span and blends the two neighbouring keys inside it.
 */
#include "engine/timeline/TransformTrack.h"

#include <algorithm>

namespace engine {

TransformTrack::Key TransformTrack::Sample(double time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front();
    if (time >= keys.back().time) return keys.back();
    // The first key strictly later than time, so b.time > a.time and the division below cannot be
    // by zero. Keys at 1 and 3 with time 1.5 give t = 0.25.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](double t, const Key& k) { return t < k.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    float t = static_cast<float>((time - a.time) / (b.time - a.time));
    return {time, Vector3::LerpUnclamped(a.localPosition, b.localPosition, t),
            Quaternion::Lerp(a.localRotation, b.localRotation, t)};
}

}  // namespace engine
