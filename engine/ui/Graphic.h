#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace engine {

// Something the canvas draws: an image or a text.
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;  // catches pointer presses

    // alpha of every CanvasGroup from this object up, multiplied.
    float groupAlpha() const;
    // Whether every CanvasGroup from this object up blocks raycasts, and is interactable.
    bool groupsBlockRaycasts() const;
    bool groupsInteractable() const;
};

}  // namespace engine
