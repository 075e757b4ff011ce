/*
 * Maps screen pixels to the reference space and back through one height-based scale: on a
 * 1080-high screen the scale is 1.5.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/ui/UISystem.h"

namespace engine {

// At least 1 pixel is assumed, so a zero height cannot make the callers divide by zero.
float Canvas::scaleFactor() {
    return std::max(1, Screen::height) / referenceResolution.y;
}

Vector2 Canvas::size() {
    float s = scaleFactor();
    return {std::max(1, Screen::width) / s, referenceResolution.y};
}

Vector2 Canvas::ScreenToCanvas(Vector2 p) {
    float s = scaleFactor();
    return {p.x / s, (static_cast<float>(Screen::height) - p.y) / s};
}

void Canvas::Awake() {
    Engine::Current().GetOrAddSystem<UISystem>();
}

}  // namespace engine
