#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {
class AnomalyBase;
}

// Small builders the scenes share, so each scene reads as a description of what stands where.
namespace scenes::kit {

// The layer whose colliders the interaction prompt searches.
inline constexpr int kInteractableLayer = 8;

// A surface of one colour, optionally textured (the texture multiplies the colour) and glowing.
engine::Material Matte(engine::Color color, std::shared_ptr<engine::Texture> texture = nullptr,
                       engine::Color emission = engine::Color::black());
engine::GameObject* Box(const std::string& name, engine::Vector3 position, engine::Vector3 size,
                        engine::Material material, engine::Transform* parent = nullptr,
                        bool solid = true);
engine::Light* PointLight(const std::string& name, engine::Vector3 position, engine::Color color,
                          float intensity, float range, engine::Transform* parent = nullptr);
engine::TextMesh* WorldText(const std::string& name, engine::Vector3 position,
                            const std::string& text, int fontSize, float characterSize,
                            engine::Color color, engine::Transform* parent = nullptr);

// A volume across the corridor at z, depth metres deep, that starts its armed anomaly when the
// player walks in. Rays pass through it, so it never stands in front of what the camera looks at.
void AnomalyTriggerAcross(const std::string& name, float z, float depth, game::AnomalyBase* target);

engine::Canvas* ScreenCanvas(const std::string& name, int sortingOrder);
// A RectTransform child of parent anchored at anchor (0..1 of the parent) with the given size.
engine::RectTransform* Rect(engine::GameObject* object, engine::Transform* parent,
                            engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
engine::GameObject* FullScreen(const std::string& name, engine::Transform* parent);
engine::Image* Panel(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                     engine::Vector2 position, engine::Vector2 size, engine::Color color);
engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                    engine::Vector2 position, engine::Vector2 size, const std::string& text,
                    int fontSize, engine::Color color,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A button with a background and a caption text child; shortcut None binds no key.
engine::Button* TextButton(const std::string& name, engine::Transform* parent,
                           engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                           const std::string& caption, engine::KeyCode shortcut);

}  // namespace scenes::kit
