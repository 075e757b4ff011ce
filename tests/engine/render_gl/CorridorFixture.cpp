#include "CorridorFixture.h"

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace rendertest {

namespace {

using namespace engine;

constexpr float kWidth = 3, kHeight = 3, kSegment = 5;
constexpr int kSegments = 6;

std::shared_ptr<Texture> Tiles() {
    constexpr int n = 64;
    std::vector<uint8_t> px(n * n * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            bool grout = x % 32 < 2 || y % 32 < 2;
            uint8_t v = grout ? 90 : static_cast<uint8_t>(200 + ((x / 32 + y / 32) % 2) * 30);
            uint8_t* p = &px[(y * n + x) * 4];
            p[0] = v, p[1] = v, p[2] = static_cast<uint8_t>(v * 0.95f), p[3] = 255;
        }
    return Texture::Create("tiles", n, n, std::move(px));
}

std::shared_ptr<Texture> Poster() {
    constexpr int w = 32, h = 48;
    std::vector<uint8_t> px(w * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[(y * w + x) * 4];
            bool border = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
            bool band = y > 8 && y < 16;
            p[0] = border ? 240 : band ? 200 : 40;
            p[1] = border ? 240 : band ? 40 : 60;
            p[2] = border ? 230 : band ? 30 : 90;
            p[3] = 255;
        }
    return Texture::Create("poster", w, h, std::move(px));
}

GameObject* Box(const char* name, Vector3 position, Vector3 scale, Color color,
                PrimitiveMesh mesh = PrimitiveMesh::Box) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->transform()->SetLocalScale(scale);
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = mesh;
    r->material.color = color;
    return go;
}

RectTransform* UiElement(const char* name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                         Vector2 position, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
}

}  // namespace

void BuildCorridorFixture() {
    RenderSettings::fog = true;
    RenderSettings::fogDensity = 0.06f;
    RenderSettings::fogColor = {0.05f, 0.05f, 0.06f, 1};
    RenderSettings::ambientLight = {0.06f, 0.06f, 0.07f, 1};

    const float length = kSegment * kSegments;
    auto tiles = Tiles();
    for (int i = 0; i < kSegments; ++i) {
        float z = kSegment * (i + 0.5f);
        auto* floor =
            Box("Floor", {0, -0.05f, z}, {kWidth, 0.1f, kSegment}, {0.55f, 0.5f, 0.45f, 1});
        floor->GetComponent<MeshRenderer>()->material.texture = tiles;
        floor->GetComponent<MeshRenderer>()->material.textureTiling = 3;
        Box("Ceiling", {0, kHeight + 0.05f, z}, {kWidth, 0.1f, kSegment}, {0.6f, 0.6f, 0.6f, 1});
        Box("WallLeft", {-kWidth / 2 - 0.05f, kHeight / 2, z}, {0.1f, kHeight, kSegment},
            {0.7f, 0.68f, 0.6f, 1});
        Box("WallRight", {kWidth / 2 + 0.05f, kHeight / 2, z}, {0.1f, kHeight, kSegment},
            {0.7f, 0.68f, 0.6f, 1});
        // Lamp: an emissive panel with its light just below.
        auto* lamp = Box("Lamp", {0, kHeight - 0.02f, z}, {0.8f, 0.04f, 0.3f}, {1, 1, 1, 1});
        lamp->GetComponent<MeshRenderer>()->material.emission = {0.9f, 0.85f, 0.7f, 1};
        GameObject* light = GameObject::Create("CeilingLight");
        light->transform()->SetPosition({0, kHeight - 0.3f, z});
        auto* l = light->AddComponent<Light>();
        l->type = LightType::Point;
        l->color = {1, 0.92f, 0.8f, 1};
        l->intensity = 1.3f;
        l->range = 6;
    }
    // Side doors on the right wall and posters on the left.
    for (int i = 0; i < 3; ++i) {
        float z = 6 + i * 8.0f;
        Box("Door2", {kWidth / 2 - 0.02f, 1.05f, z}, {0.06f, 2.1f, 1.0f}, {0.35f, 0.22f, 0.12f, 1});
        auto* poster = Box("Poster", {-kWidth / 2 + 0.01f, 1.6f, z + 2}, {0.6f, 0.9f, 1},
                           Color::white(), PrimitiveMesh::Quad);
        poster->transform()->SetRotation(Quaternion::Euler(0, -90, 0));
        poster->GetComponent<MeshRenderer>()->material.texture = Poster();
    }
    Box("EndWall", {0, kHeight / 2, length + 0.05f}, {kWidth, kHeight, 0.1f},
        {0.7f, 0.68f, 0.6f, 1});
    Box("DoorNormal", {0, 1.05f, length - 0.03f}, {1.1f, 2.1f, 0.06f}, {0.45f, 0.1f, 0.08f, 1});
    GameObject* spot = GameObject::Create("DoorSpot");
    spot->transform()->SetPosition({0, kHeight - 0.2f, length - 2.5f});
    spot->transform()->SetRotation(Quaternion::LookRotation(Vector3{0, -1.5f, 2.5f}.normalized()));
    auto* s = spot->AddComponent<Light>();
    s->type = LightType::Spot;
    s->color = {1, 0.3f, 0.25f, 1};
    s->intensity = 2;
    s->range = 8;
    s->spotAngle = 50;

    GameObject* sign = GameObject::Create("floorNumberText");
    sign->transform()->SetPosition({0, 2.5f, length - 0.02f});
    auto* text = sign->AddComponent<TextMesh>();
    text->text = "B1층";
    text->fontSize = 96;
    text->characterSize = 0.006f;
    text->color = {0.95f, 0.9f, 0.2f, 1};

    GameObject* player = GameObject::Create("Player");
    player->transform()->SetPosition({0, 1.6f, 1.5f});
    GameObject* eye = GameObject::Create("Main Camera", player->transform());
    eye->SetTag("MainCamera");
    eye->transform()->SetLocalPosition({0, 0, 0});
    auto* camera = eye->AddComponent<Camera>();
    camera->fieldOfView = 60;
    camera->backgroundColor = {0, 0, 0, 1};

    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
    RectTransform* panel = UiElement("PromptPanel", canvasObject->transform(), {0.5f, 0}, {0.5f, 0},
                                     {0, 110}, {560, 90});
    panel->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.8f;
    panel->gameObject()->AddComponent<Image>()->color = {0, 0, 0, 0.6f};
    RectTransform* caption =
        UiElement("Caption", panel->transform(), {0, 0}, {1, 1}, {0, 0}, {-20, -10});
    auto* label = caption->gameObject()->AddComponent<Text>();
    label->text = "E 키를 눌러 문을 여세요";
    label->fontSize = 32;
    label->alignment = TextAnchor::MiddleCenter;
    label->color = {1, 1, 1, 1};
}

void RegisterCorridorFixture() {
    SceneManager::RegisterScene(kCorridorFixtureScene, BuildCorridorFixture);
}

}  // namespace rendertest
