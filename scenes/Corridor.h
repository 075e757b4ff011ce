#pragma once

#include <vector>

#include "engine/core/GameObject.h"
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
// Out of the prompt's reach (2.5 m) of the return door and of everything else usable.
inline constexpr engine::Vector3 kSpawn{0, 1.0f, -2.0f};

// The side doors (Door2) and the shallow dark rooms behind them.
struct SideDoorPlace {
    const char* name;
    float z;
    bool leftWall;
};
inline constexpr SideDoorPlace kSideDoors[] = {
    {"SideDoorA", 4.5f, true},
    {"SideDoorB", 10.5f, false},
    {"SideDoorC", 16.5f, true},
    {"SideDoorD", 22.5f, false},
};
inline constexpr float kDoorwayWidth = 1.1f;
inline constexpr float kDoorwayHeight = 2.2f;
inline constexpr float kWallThickness = 0.1f;
inline constexpr float kSideRoomDepth = 1.2f;  // from the wall's outer face
inline constexpr float kSideRoomWidth = 1.8f;
inline constexpr float kSideRoomHeight = 2.5f;

// A recess in the right wall that the wardrobe stands at the back of: deep and wide enough that
// its open doors stay inside it, out of the way of a player walking along that wall.
inline constexpr float kRecessZ = 16.2f;
inline constexpr float kRecessWidth = 1.6f;
inline constexpr float kRecessDepth = 1.15f;  // from the wall's inner face
inline constexpr float kRecessHeight = 2.4f;

struct Built {
    engine::TextMesh* floorSign = nullptr;
    std::vector<engine::Transform*> ceilings;   // one per five-metre section, from the return door
    std::vector<engine::Light*> ceilingLights;  // from the return door to the end door
    std::vector<engine::GameObject*> lightPanels;  // the glowing panel over each ceiling light
    std::vector<engine::GameObject*> posters;
    std::vector<game::Door2*> sideDoors;  // A, B, C, D
};

// Walls, floor, ceiling, lights, posters, side doors, the recess, the two judgement doors and the
// floor sign.
Built BuildCorridor();

}  // namespace scenes::corridor
