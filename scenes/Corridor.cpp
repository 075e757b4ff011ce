#include "scenes/Corridor.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Resource/Scripts/System/Interactable/Door2.h"
#include "Resource/Scripts/System/Interactable/DoorAnomaly.h"
#include "Resource/Scripts/System/Interactable/DoorNormal.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/RenderSettings.h"
#include "scenes/LightPanelGlow.h"
#include "scenes/SceneKit.h"
#include "scenes/Textures.h"

namespace scenes::corridor {

using namespace engine;

namespace {

Material Textured(std::shared_ptr<Texture> texture, Color tint, Vector2 metresPerRepeat) {
    Material m;
    m.texture = std::move(texture);
    m.color = tint;
    m.textureSize = metresPerRepeat;
    return m;
}

// Texture repeats that divide the five-metre sections, so the pattern runs on across them.
constexpr Vector2 kWallPaperRepeat{1.0f, 1.0f};
constexpr Vector2 kTileRepeat{1.25f, 1.25f};
constexpr Vector2 kCeilingRepeat{1.25f, 1.25f};

float WallX(bool leftWall, float inset) {
    return (leftWall ? -1.0f : 1.0f) * (kWidth / 2 + inset);
}

// A door leaf that the prompt can find: Door2 and a trigger collider (for the prompt only) on
// the same object; the solid leaf turns about a hinge pivot at the wall, collider and all.
game::Door2* SideDoor(const SideDoorPlace& place) {
    const std::string name = place.name;
    const bool left = place.leftWall;
    const float z = place.z;
    GameObject* door = GameObject::Create(name);
    door->SetLayer(kit::kInteractableLayer);
    door->transform()->SetPosition({WallX(left, -0.06f), 1.05f, z});
    auto* collider = door->AddComponent<BoxCollider>();
    collider->size = {0.12f, 2.1f, 1.0f};
    collider->isTrigger = true;

    GameObject* pivot = GameObject::Create(name + "Pivot", door->transform());
    pivot->transform()->SetLocalPosition({0, 0, -0.5f});  // the hinge edge
    if (!left) pivot->transform()->SetLocalRotation(Quaternion::Euler(0, 180, 0));
    kit::Box(name + "Leaf", {0, 0, left ? 0.5f : -0.5f}, {0.06f, 2.1f, 1.0f},
             Textured(textures::DoorWood(), Color(0.9f, 0.85f, 0.8f), {1.0f, 2.1f}),
             pivot->transform());
    kit::Box(name + "Knob", {left ? 0.05f : -0.05f, 0, left ? 0.88f : -0.88f},
             {0.04f, 0.06f, 0.06f}, kit::Matte(Color(0.7f, 0.65f, 0.4f)), pivot->transform(),
             false);
    auto* d2 = door->AddComponent<game::Door2>();
    d2->doorPivot = pivot->transform();
    d2->openAngle = left ? 95 : -95;
    return d2;
}

// A shallow unlit room behind a side door: floor, ceiling, three walls, and a faint shape at the
// back that the corridor's light barely reaches.
void SideRoom(const SideDoorPlace& place, const std::shared_ptr<Texture>& wallPaper,
              const std::shared_ptr<Texture>& floorTiles) {
    const std::string name = std::string(place.name) + "Room";
    const float side = place.leftWall ? -1.0f : 1.0f;
    const float outer = kWidth / 2 + kWallThickness;  // the corridor wall's outer face
    const float midX = side * (outer + kSideRoomDepth / 2);
    const float z = place.z;
    const Material plaster = Textured(wallPaper, Color(0.3f, 0.28f, 0.25f), kWallPaperRepeat);
    const float wallHeight = kSideRoomHeight + 0.1f;
    kit::Box(name + "Floor",
             {side * (kWidth / 2 + (kWallThickness + kSideRoomDepth) / 2), -0.05f, z},
             {kWallThickness + kSideRoomDepth, 0.1f, kSideRoomWidth + 0.2f},
             Textured(floorTiles, Color(0.22f, 0.21f, 0.2f), kTileRepeat));
    kit::Box(name + "Ceiling", {midX, kSideRoomHeight + 0.05f, z},
             {kSideRoomDepth, 0.1f, kSideRoomWidth + 0.2f}, kit::Matte(Color(0.12f, 0.12f, 0.12f)));
    kit::Box(name + "Back", {side * (outer + kSideRoomDepth + 0.05f), wallHeight / 2, z},
             {0.1f, wallHeight, kSideRoomWidth + 0.2f}, plaster);
    for (float end : {-1.0f, 1.0f})
        kit::Box(name + (end < 0 ? "Near" : "Far"),
                 {midX, wallHeight / 2, z + end * (kSideRoomWidth / 2 + 0.05f)},
                 {kSideRoomDepth, wallHeight, 0.1f}, plaster);
    // An old cabinet in the corner, and a cold glimmer on the floor that barely lights it.
    kit::Box(name + "Cabinet", {side * (outer + kSideRoomDepth - 0.25f), 0.7f, z + 0.45f},
             {0.45f, 1.4f, 0.7f}, kit::Matte(Color(0.16f, 0.13f, 0.11f)));
    // Its reach stops short of the corridor, so no corridor surface pays for one more light.
    kit::PointLight(name + "Glimmer", {side * (outer + kSideRoomDepth - 0.25f), 0.3f, z - 0.4f},
                    Color(0.55f, 0.65f, 0.9f), 1.2f, 0.85f);
}

// A gap in a side wall: a framed doorway or the recess.
struct WallGap {
    std::string name;
    float z;
    float width;
    float height;
};

std::vector<WallGap> GapsIn(bool leftWall, float z0, float z1) {
    std::vector<WallGap> gaps;
    for (const SideDoorPlace& door : kSideDoors)
        if (door.leftWall == leftWall && door.z >= z0 && door.z < z1)
            gaps.push_back({door.name, door.z, kDoorwayWidth, kDoorwayHeight});
    if (!leftWall && kRecessZ >= z0 && kRecessZ < z1)
        gaps.push_back({"Recess", kRecessZ, kRecessWidth, kRecessHeight});
    std::sort(gaps.begin(), gaps.end(), [](const auto& a, const auto& b) { return a.z < b.z; });
    return gaps;
}

// One side wall of a section, with its doorways and recess cut out, each under a lintel and in a
// frame: the piece before the first gap keeps the section's wall name.
void SectionWall(const std::string& wall, const std::string& n, bool left, float z0, float z1,
                 const Material& paper) {
    const Material skirting = kit::Matte(Color(0.25f, 0.2f, 0.16f));
    float from = z0;
    int piece = 0;
    auto solidPiece = [&](float to) {
        if (to - from < 1e-3f) return;
        const std::string suffix = piece == 0 ? "" : "_" + std::to_string(piece);
        kit::Box(wall + n + suffix, {WallX(left, kWallThickness / 2), kHeight / 2, (from + to) / 2},
                 {kWallThickness, kHeight, to - from}, paper);
        kit::Box("Skirting" + wall + n + suffix, {WallX(left, -0.01f), 0.06f, (from + to) / 2},
                 {0.03f, 0.12f, to - from}, skirting, nullptr, false);
        ++piece;
    };
    for (const WallGap& gap : GapsIn(left, z0, z1)) {
        const float open0 = gap.z - gap.width / 2, open1 = gap.z + gap.width / 2;
        solidPiece(open0);
        kit::Box(gap.name + "Lintel",
                 {WallX(left, kWallThickness / 2), (gap.height + kHeight) / 2, gap.z},
                 {kWallThickness, kHeight - gap.height, gap.width}, paper);
        // The frame around the opening: two jambs and a head.
        const Material frame = kit::Matte(Color(0.22f, 0.17f, 0.13f));
        for (float edge : {open0, open1})
            kit::Box(gap.name + (edge == open0 ? "JambNear" : "JambFar"),
                     {WallX(left, -0.01f), gap.height / 2, edge}, {0.04f, gap.height, 0.06f}, frame,
                     nullptr, false);
        kit::Box(gap.name + "Head", {WallX(left, -0.01f), gap.height, gap.z},
                 {0.04f, 0.06f, gap.width + 0.06f}, frame, nullptr, false);
        from = open1;
    }
    solidPiece(z1);
}

// The recess behind its gap in the right wall: floor, papered back and sides, and a low ceiling.
void Recess(const Material& paper, const std::shared_ptr<Texture>& floorTiles) {
    const float inner = kWidth / 2, outer = kWidth / 2 + kWallThickness;
    const float back = inner + kRecessDepth;
    kit::Box("RecessFloor", {(inner + back + kWallThickness) / 2, -0.05f, kRecessZ},
             {kRecessDepth + kWallThickness, 0.1f, kRecessWidth + 0.2f},
             Textured(floorTiles, Color(0.8f, 0.78f, 0.74f), kTileRepeat));
    kit::Box("RecessBack", {back + kWallThickness / 2, kRecessHeight / 2, kRecessZ},
             {kWallThickness, kRecessHeight, kRecessWidth + 0.2f}, paper);
    for (float end : {-1.0f, 1.0f})
        kit::Box(
            end < 0 ? "RecessNear" : "RecessFar",
            {(outer + back) / 2, kRecessHeight / 2, kRecessZ + end * (kRecessWidth + 0.1f) / 2},
            {back - outer, kRecessHeight, 0.1f}, paper);
    kit::Box("RecessCeiling", {(outer + back) / 2, kRecessHeight + 0.05f, kRecessZ},
             {back - outer, 0.1f, kRecessWidth}, kit::Matte(Color(0.7f, 0.7f, 0.68f)));
}

// The caption is the verdict the door submits, in the prompt's Korean.
template <class Judgement>
void JudgementDoor(const std::string& name, float z, Color color, const std::string& verdict) {
    GameObject* door = kit::Box(name, {0, 1.1f, z}, {1.3f, 2.2f, 0.12f},
                                Textured(textures::DoorWood(), color, {1.3f, 2.2f}));
    door->SetLayer(kit::kInteractableLayer);
    door->AddComponent<Judgement>()->label = verdict;
    kit::Box(name + "Knob", {0.45f, 1.05f, z < 0 ? z + 0.09f : z - 0.09f}, {0.07f, 0.07f, 0.07f},
             kit::Matte(Color(0.75f, 0.7f, 0.45f)), nullptr, false);
}

}  // namespace

Built BuildCorridor() {
    Built built;
    // Fog swallows the far end; light pools under each fixture with dim stretches between.
    RenderSettings::fog = true;
    RenderSettings::fogDensity = 0.065f;
    RenderSettings::fogColor = Color(0.03f, 0.03f, 0.028f);
    RenderSettings::ambientLight = Color(0.035f, 0.034f, 0.033f);

    // Five-metre sections, so each surface is lit only by the ceiling lights near it.
    constexpr float kSection = 5.0f;
    const auto wallPaper = textures::WallPaper();
    const auto floorTiles = textures::FloorTiles();
    const auto ceilingPanels = textures::CeilingPanels();
    const Material paper = Textured(wallPaper, Color(0.85f, 0.82f, 0.72f), kWallPaperRepeat);
    int section = 0;
    for (float z0 = kStartZ; z0 < kEndZ - 1e-3f; z0 += kSection, ++section) {
        const float len = std::min(kSection, kEndZ - z0);
        const float z = z0 + len / 2;
        const std::string n = std::to_string(section);
        kit::Box("Floor" + n, {0, -0.05f, z}, {kWidth, 0.1f, len},
                 Textured(floorTiles, Color(0.8f, 0.78f, 0.74f), kTileRepeat));
        built.ceilings.push_back(
            kit::Box("Ceiling" + n, {0, kHeight + 0.05f, z}, {kWidth, 0.1f, len},
                     Textured(ceilingPanels, Color(0.7f, 0.7f, 0.68f), kCeilingRepeat))
                ->transform());
        SectionWall("WallLeft", n, true, z0, z0 + len, paper);
        SectionWall("WallRight", n, false, z0, z0 + len, paper);
    }
    kit::Box("WallBack", {0, kHeight / 2, kStartZ - 0.1f}, {kWidth, kHeight, 0.1f}, paper);
    kit::Box("WallEnd", {0, kHeight / 2, kEndZ + 0.1f}, {kWidth, kHeight, 0.1f}, paper);

    // Ceiling lights every five metres: a glowing panel and a short-reaching warm light under it.
    int index = 0;
    for (float z = kStartZ + 2.5f; z < kEndZ; z += 5.0f, ++index) {
        GameObject* panel = kit::Box(
            "LightPanel" + std::to_string(index), {0, kHeight - 0.02f, z}, {0.9f, 0.04f, 0.5f},
            kit::Matte(Color(1, 1, 0.95f), nullptr, Color(1.0f, 0.95f, 0.8f)), nullptr, false);
        Light* light =
            kit::PointLight("CeilingLight" + std::to_string(index), {0, kHeight - 0.3f, z},
                            Color(1.0f, 0.86f, 0.66f), 1.9f, 4.6f);
        panel->AddComponent<LightPanelGlow>()->light = light;
        built.lightPanels.push_back(panel);
        built.ceilingLights.push_back(light);
    }

    // Posters between the doors.
    int poster = 0;
    for (float z = 1.5f; z < kEndZ - 2; z += 6.0f, ++poster) {
        bool left = poster % 2 == 0;
        built.posters.push_back(kit::Box(
            "Poster" + std::to_string(poster),
            {left ? -kWidth / 2 + 0.005f : kWidth / 2 - 0.005f, 1.6f, z}, {0.01f, 0.75f, 0.5f},
            Textured(textures::Poster(poster), Color::white(), {0.5f, 0.75f}), nullptr, false));
    }

    for (const SideDoorPlace& place : kSideDoors) {
        built.sideDoors.push_back(SideDoor(place));
        SideRoom(place, wallPaper, floorTiles);
    }
    Recess(paper, floorTiles);

    JudgementDoor<game::DoorNormal>("EndDoor", kEndZ - 0.06f, Color(0.8f, 0.8f, 0.85f),
                                    "이상 없음");
    JudgementDoor<game::DoorAnomaly>("ReturnDoor", kStartZ + 0.06f, Color(0.85f, 0.75f, 0.7f),
                                     "이상 있음");
    kit::Box(
        "ExitSign", {0, 2.6f, kEndZ - 0.02f}, {0.6f, 0.3f, 0.02f},
        [] {
            Material m = Textured(textures::ExitSign(), Color::white(), {0.6f, 0.3f});
            m.emission = Color(0.1f, 0.6f, 0.3f);
            return m;
        }(),
        nullptr, false);
    // The emergency sign's green spills a little onto the end wall and the ceiling.
    kit::PointLight("ExitSignGlow", {0, 2.55f, kEndZ - 0.35f}, Color(0.25f, 1.0f, 0.5f), 0.45f,
                    1.6f);

    // The floor sign hangs ahead of the spawn point, facing it.
    kit::Box("FloorSignPlate", {0, 2.35f, 0.52f}, {1.0f, 0.45f, 0.04f},
             kit::Matte(Color(0.1f, 0.1f, 0.12f)), nullptr, false);
    built.floorSign =
        kit::WorldText("FloorSign", {0, 2.35f, 0.49f}, "B1", 96, 0.004f, Color(0.95f, 0.3f, 0.2f));
    return built;
}

}  // namespace scenes::corridor
