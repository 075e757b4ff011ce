#include "scenes/Corridor.h"

#include <algorithm>
#include <string>

#include "Resource/Scripts/System/Interactable/Door2.h"
#include "Resource/Scripts/System/Interactable/DoorAnomaly.h"
#include "Resource/Scripts/System/Interactable/DoorNormal.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/RenderSettings.h"
#include "scenes/SceneKit.h"
#include "scenes/Textures.h"

namespace scenes::corridor {

using namespace engine;

namespace {

Material Textured(std::shared_ptr<Texture> texture, Color tint, float tiling) {
    Material m;
    m.texture = std::move(texture);
    m.color = tint;
    m.textureTiling = tiling;
    return m;
}

Material Plain(Color color, Color emission = Color::black()) {
    Material m;
    m.color = color;
    m.emission = emission;
    return m;
}

// A door leaf that the prompt can find: its collider and Door2 on the same object, turning
// about a hinge pivot at the wall.
game::Door2* SideDoor(const std::string& name, float z, bool leftWall) {
    float x = leftWall ? -kWidth / 2 : kWidth / 2;
    GameObject* door = GameObject::Create(name);
    door->SetLayer(kit::kInteractableLayer);
    door->transform()->SetPosition({x + (leftWall ? 0.06f : -0.06f), 1.05f, z});
    auto* collider = door->AddComponent<BoxCollider>();
    collider->size = {0.12f, 2.1f, 1.0f};

    GameObject* pivot = GameObject::Create(name + "Pivot", door->transform());
    pivot->transform()->SetLocalPosition({0, 0, -0.5f});  // the hinge edge
    if (!leftWall) pivot->transform()->SetLocalRotation(Quaternion::Euler(0, 180, 0));
    kit::Box(name + "Leaf", {0, 0, leftWall ? 0.5f : -0.5f}, {0.06f, 2.1f, 1.0f},
             Textured(textures::DoorWood(), Color(0.9f, 0.85f, 0.8f), 1), pivot->transform(),
             false);
    kit::Box(name + "Knob", {leftWall ? 0.05f : -0.05f, 0, leftWall ? 0.88f : -0.88f},
             {0.04f, 0.06f, 0.06f}, Plain(Color(0.7f, 0.65f, 0.4f)), pivot->transform(), false);
    auto* d2 = door->AddComponent<game::Door2>();
    d2->doorPivot = pivot->transform();
    d2->openAngle = leftWall ? 95 : -95;
    // The dark doorway behind it.
    kit::Box(name + "Frame", {x + (leftWall ? -0.02f : 0.02f), 1.05f, z}, {0.02f, 2.2f, 1.1f},
             Plain(Color(0.05f, 0.05f, 0.05f)), nullptr, false);
    return d2;
}

template <class Judgement>
void JudgementDoor(const std::string& name, float z, Color color) {
    GameObject* door =
        kit::Box(name, {0, 1.1f, z}, {1.3f, 2.2f, 0.12f}, Textured(textures::DoorWood(), color, 1));
    door->SetLayer(kit::kInteractableLayer);
    door->AddComponent<Judgement>();
    kit::Box(name + "Knob", {0.45f, 1.05f, z < 0 ? z + 0.09f : z - 0.09f}, {0.07f, 0.07f, 0.07f},
             Plain(Color(0.75f, 0.7f, 0.45f)), nullptr, false);
}

}  // namespace

Built BuildCorridor() {
    Built built;
    RenderSettings::fog = true;
    RenderSettings::fogDensity = 0.07f;
    RenderSettings::fogColor = Color(0.05f, 0.05f, 0.045f);
    RenderSettings::ambientLight = Color(0.05f, 0.048f, 0.045f);

    // Five-metre sections, so each surface is lit only by the ceiling lights near it.
    constexpr float kSection = 5.0f;
    const Color wallTint(0.85f, 0.82f, 0.72f);
    const auto wallPaper = textures::WallPaper();
    const auto floorTiles = textures::FloorTiles();
    const auto ceilingPanels = textures::CeilingPanels();
    int section = 0;
    for (float z0 = kStartZ; z0 < kEndZ - 1e-3f; z0 += kSection, ++section) {
        const float len = std::min(kSection, kEndZ - z0);
        const float z = z0 + len / 2;
        const std::string n = std::to_string(section);
        kit::Box("Floor" + n, {0, -0.05f, z}, {kWidth, 0.1f, len},
                 Textured(floorTiles, Color(0.8f, 0.78f, 0.74f), len / 2));
        kit::Box("Ceiling" + n, {0, kHeight + 0.05f, z}, {kWidth, 0.1f, len},
                 Textured(ceilingPanels, Color(0.7f, 0.7f, 0.68f), len / 2));
        for (int side : {-1, 1}) {
            std::string wall = side < 0 ? "WallLeft" : "WallRight";
            kit::Box(wall + n, {side * (kWidth / 2 + 0.05f), kHeight / 2, z}, {0.1f, kHeight, len},
                     Textured(wallPaper, wallTint, len / 3));
            kit::Box("Skirting" + wall + n, {side * (kWidth / 2 - 0.01f), 0.06f, z},
                     {0.03f, 0.12f, len}, Plain(Color(0.25f, 0.2f, 0.16f)), nullptr, false);
        }
    }
    kit::Box("WallBack", {0, kHeight / 2, kStartZ - 0.1f}, {kWidth, kHeight, 0.1f},
             Textured(wallPaper, wallTint, 1));
    kit::Box("WallEnd", {0, kHeight / 2, kEndZ + 0.1f}, {kWidth, kHeight, 0.1f},
             Textured(wallPaper, wallTint, 1));

    // Ceiling lights every five metres: a glowing panel and a warm point light under it.
    int index = 0;
    for (float z = kStartZ + 2.5f; z < kEndZ; z += 5.0f, ++index) {
        kit::Box("LightPanel" + std::to_string(index), {0, kHeight - 0.02f, z}, {0.9f, 0.04f, 0.5f},
                 Plain(Color(1, 1, 0.95f), Color(1.0f, 0.95f, 0.8f)), nullptr, false);
        built.ceilingLights.push_back(kit::PointLight("CeilingLight" + std::to_string(index),
                                                      {0, kHeight - 0.3f, z},
                                                      Color(1.0f, 0.88f, 0.7f), 1.0f, 6.5f));
    }

    // Posters between the doors.
    int poster = 0;
    for (float z = 1.5f; z < kEndZ - 2; z += 6.0f, ++poster) {
        bool left = poster % 2 == 0;
        kit::Box("Poster" + std::to_string(poster),
                 {left ? -kWidth / 2 + 0.005f : kWidth / 2 - 0.005f, 1.6f, z}, {0.01f, 0.75f, 0.5f},
                 Textured(textures::Poster(poster), Color::white(), 1), nullptr, false);
    }

    built.sideDoors.push_back(SideDoor("SideDoorA", 4.5f, true));
    built.sideDoors.push_back(SideDoor("SideDoorB", 10.5f, false));
    built.sideDoors.push_back(SideDoor("SideDoorC", 16.5f, true));
    built.sideDoors.push_back(SideDoor("SideDoorD", 22.5f, false));

    JudgementDoor<game::DoorNormal>("EndDoor", kEndZ - 0.06f, Color(0.8f, 0.8f, 0.85f));
    JudgementDoor<game::DoorAnomaly>("ReturnDoor", kStartZ + 0.06f, Color(0.85f, 0.75f, 0.7f));
    kit::Box(
        "ExitSign", {0, 2.6f, kEndZ - 0.02f}, {0.6f, 0.3f, 0.02f},
        [] {
            Material m = Textured(textures::ExitSign(), Color::white(), 1);
            m.emission = Color(0.1f, 0.6f, 0.3f);
            return m;
        }(),
        nullptr, false);

    // The floor sign hangs ahead of the spawn point, facing it.
    kit::Box("FloorSignPlate", {0, 2.35f, 0.52f}, {1.0f, 0.45f, 0.04f},
             Plain(Color(0.1f, 0.1f, 0.12f)), nullptr, false);
    built.floorSign =
        kit::WorldText("FloorSign", {0, 2.35f, 0.49f}, "B1", 96, 0.004f, Color(0.95f, 0.3f, 0.2f));
    return built;
}

}  // namespace scenes::corridor
