#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace engine {

// Something the canvas draws: an image or a text.
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;  // catches pointer presses

    // A drawn colour this faint leaves the screen as it was, so it is not drawn at all.
    static constexpr float kUnseenAlpha = 0.001f;

    // alpha of every CanvasGroup from this object up, multiplied.
    float groupAlpha() const;
    // Whether every CanvasGroup from this object up blocks raycasts, and is interactable.
    bool groupsBlockRaycasts() const;
    bool groupsInteractable() const;
    // The colour it is drawn in: its colour, times Button::disabledTint while the button it
    // belongs to is not interactable, its alpha times groupAlpha(). A group that is not
    // interactable dims nothing: the screens switch that off while they fade, and their
    // opacity already shows it.
    Color drawnColor() const;
};

}  // namespace engine
