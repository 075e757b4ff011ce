/*
 * Derives a graphic's effective colour and pointer state from its own fields, the button it
 * belongs to and the CanvasGroups around it.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

float Graphic::groupAlpha() const {
    return CanvasGroup::AlphaFrom(*gameObject());
}
bool Graphic::groupsBlockRaycasts() const {
    return CanvasGroup::BlocksRaycastsFrom(*gameObject());
}
bool Graphic::groupsInteractable() const {
    return CanvasGroup::InteractableFrom(*gameObject());
}

Color Graphic::drawnColor() const {
    Color c = color;
    if (const Button* button = Button::AtOrAbove(*gameObject()); button && !button->interactable) {
        constexpr Color tint = Button::disabledTint;
        c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
    }
    // Applied after the tint, so both fades multiply. The copy c leaves the color field unchanged.
    c.a *= groupAlpha();
    return c;
}

}  // namespace engine
