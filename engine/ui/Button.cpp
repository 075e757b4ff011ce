/*
 * Finds the button a press belongs to, and fires onClick only after checking its own state and the
 * groups above it at the moment of the press.
 */
#include "engine/ui/Button.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace engine {

Button* Button::AtOrAbove(const GameObject& object) {
    for (const Transform* t = object.transform(); t; t = t->parent())
        if (Button* b = t->gameObject()->GetComponent<Button>()) return b;
    return nullptr;
}

Text* Button::caption() const {
    return GetComponentInChildren<Text>();
}

bool Button::IsInteractableNow() const {
    return interactable && isActiveAndEnabled() && !IsDestroyRequested() &&
           CanvasGroup::InteractableFrom(*gameObject());
}

void Button::Press() {
    if (IsInteractableNow()) onClick.Invoke();
}

// The first button to wake adds the UISystem; later ones find it already there.
void Button::Awake() {
    Engine::Current().GetOrAddSystem<UISystem>();
}

}  // namespace engine
