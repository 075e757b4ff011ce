#pragma once

#include <limits>
#include <vector>

#include "engine/core/ProcessSettings.h"
#include "engine/core/Vector3.h"

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

// Queries against the colliders of the current engine. They see every collider as its
// transform stands at the moment of the call.
class Physics {
public:
    static constexpr int AllLayers = -1;
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr int DefaultRaycastLayers = ~(1 << 2);
    static inline bool queriesHitTriggers = true;  // a new engine sets it back to true

    // The colliders that overlap the sphere, in creation order (the same on every run).
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius,
                                                int layerMask = AllLayers);
    // The same into results (cleared first), so a caller that keeps its list allocates nothing
    // once the list has grown. Returns the number found.
    static size_t OverlapSphereNonAlloc(Vector3 center, float radius,
                                        std::vector<Collider*>& results, int layerMask = AllLayers);
    // The nearest hit along direction within maxDistance. A ray that starts inside a collider
    // does not hit that collider.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        int layerMask = DefaultRaycastLayers);
    static bool Raycast(Vector3 origin, Vector3 direction,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        int layerMask = DefaultRaycastLayers);

private:
    static inline const bool settingsReset_ = ProcessSettings::Register(
        ProcessSettings::Lifetime::Engine, [] { queriesHitTriggers = true; });
};

}  // namespace engine
