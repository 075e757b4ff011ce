#pragma once

#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace engine {

// Moves its transform through keyframes (local position and rotation), linearly between them;
// before the first key it holds the first, after the last the last.
struct TransformTrack {
    struct Key {
        double time = 0;
        Vector3 localPosition;
        Quaternion localRotation = Quaternion::identity();
    };
    Ref<Transform> target;
    std::vector<Key> keys;  // in time order

    Key Sample(double time) const;
};

}  // namespace engine
