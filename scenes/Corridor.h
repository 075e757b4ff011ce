#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/render/Light.h"
#include "engine/render/TextMesh.h"

namespace game {
class Door2;
}

// The corridor of "GameScene": its measures, shared with the tests that walk it.
namespace scenes::corridor {

inline constexpr float kWidth = 3.0f;
inline constexpr float kHeight = 3.0f;
inline constexpr float kStartZ = -5.0f;  // the return door stands here, behind the spawn point
inline constexpr float kEndZ = 30.0f;    // the end door
inline constexpr engine::Vector3 kSpawn{0, 1.0f, -2.5f};

struct Built {
    engine::TextMesh* floorSign = nullptr;
    std::vector<engine::Light*> ceilingLights;  // from the return door to the end door
    std::vector<game::Door2*> sideDoors;        // A, B, C, D
};

// Walls, floor, ceiling, lights, posters, side doors, the two judgement doors and the floor sign.
Built BuildCorridor();

}  // namespace scenes::corridor
