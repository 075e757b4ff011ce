/*
 * Creates boxes, lights, wall texts, trigger volumes and screen elements as GameObjects with their
 * components already set. Boxes, lights and wall texts are placed by local position under an
 * optional parent, so without one the numbers are world coordinates. The screen builders rest on
 * each other: TextButton is made from Panel and Label, and both of those leave their placement to
 * Rect.
 */
#include "scenes/SceneKit.h"

#include "Resource/Scripts/Anomaly/AnomalyTrigger.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "scenes/Corridor.h"

namespace scenes::kit {

using namespace engine;

Material Matte(Color color, std::shared_ptr<Texture> texture, Color emission) {
    Material m;
    m.color = color;
    m.texture = std::move(texture);
    m.emission = emission;
    return m;
}

GameObject* Box(const std::string& name, Vector3 position, Vector3 size, Material material,
                Transform* parent, bool solid) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    // The size becomes the object's scale, so a child of this box inherits it and must give its
    // own position and scale as fractions of the box.
    go->transform()->SetLocalScale(size);
    auto* renderer = go->AddComponent<MeshRenderer>();
    renderer->mesh = PrimitiveMesh::Box;
    renderer->material = std::move(material);
    if (solid) go->AddComponent<BoxCollider>();
    return go;
}

Light* PointLight(const std::string& name, Vector3 position, Color color, float intensity,
                  float range, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    auto* light = go->AddComponent<Light>();
    light->type = LightType::Point;
    light->color = color;
    light->intensity = intensity;
    light->range = range;
    return light;
}

TextMesh* WorldText(const std::string& name, Vector3 position, const std::string& text,
                    int fontSize, float characterSize, Color color, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    auto* mesh = go->AddComponent<TextMesh>();
    mesh->text = text;
    mesh->fontSize = fontSize;
    mesh->characterSize = characterSize;
    mesh->color = color;
    return mesh;
}

void AnomalyTriggerAcross(const std::string& name, float z, float depth,
                          game::AnomalyBase* target) {
    GameObject* volume = GameObject::Create(name);
    volume->SetLayer(Physics::IgnoreRaycastLayer);
    // Half the corridor's height as centre makes the volume reach from floor to ceiling. Along z
    // it lies evenly around the given point: z 2.5 with depth 0.4 covers 2.3 to 2.7.
    volume->transform()->SetPosition({0, corridor::kHeight / 2, z});
    volume->AddComponent<BoxCollider>()->size = {corridor::kWidth, corridor::kHeight, depth};
    volume->AddComponent<game::AnomalyTrigger>()->targetAnomaly = target;
}

Canvas* ScreenCanvas(const std::string& name, int sortingOrder) {
    GameObject* go = GameObject::Create(name);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    go->AddComponent<RectTransform>()->StretchToParent();
    return canvas;
}

RectTransform* Rect(GameObject* object, Transform* parent, Vector2 anchor, Vector2 position,
                    Vector2 size) {
    // Passing false keeps the object's local values instead of its world place. With a null parent
    // the object stays where it is in the hierarchy.
    if (parent) object->transform()->SetParent(parent, false);
    auto* rect = object->AddComponent<RectTransform>();
    // Equal anchors make a point instead of a stretched area, so sizeDelta below is the full size
    // whatever the parent measures.
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

GameObject* FullScreen(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>()->StretchToParent();
    return go;
}

Image* Panel(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
             Vector2 size, Color color) {
    GameObject* go = GameObject::Create(name);
    Rect(go, parent, anchor, position, size);
    auto* image = go->AddComponent<Image>();
    image->color = color;
    return image;
}

Text* Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
            Vector2 size, const std::string& text, int fontSize, Color color,
            TextAnchor alignment) {
    GameObject* go = GameObject::Create(name);
    Rect(go, parent, anchor, position, size);
    auto* label = go->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    // Text lets the pointer through, so a press on a button's caption reaches the background
    // behind it.
    label->raycastTarget = false;
    return label;
}

Button* TextButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                   Vector2 size, const std::string& caption, KeyCode shortcut) {
    Image* background =
        Panel(name, parent, anchor, position, size, Color(0.12f, 0.12f, 0.14f, 0.9f));
    auto* button = background->gameObject()->AddComponent<Button>();
    if (shortcut != KeyCode::None) button->shortcuts = {shortcut};
    // The font is 45 percent of the button's height, cut to a whole number: a height of 50 gives
    // 22.5 and so 22.
    Text* text = Label(name + "Caption", background->transform(), {0.5f, 0.5f}, {0, 0}, size,
                       caption, static_cast<int>(size.y * 0.45f), Color(0.92f, 0.9f, 0.85f, 1));
    // Replaces the centre anchor and fixed size just given to Label, so the caption follows the
    // background if that is resized. Label has already added the RectTransform through Rect.
    text->GetComponent<RectTransform>()->StretchToParent();
    return button;
}

}  // namespace scenes::kit
