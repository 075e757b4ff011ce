#pragma once

#include "engine/core/SceneEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text;

// Fires onClick when a pointer press reaches it (or its shortcut key goes down) while it and
// every CanvasGroup above it are interactable. The press area is its own Graphic's rectangle.
class Button : public Behaviour {
public:
    SceneEvent<> onClick;
    bool interactable = true;
    KeyCode shortcut = KeyCode::None;  // set by the scene; None for no key

    // The first Text on this object, else on its active descendants (depth first); or nullptr.
    Text* caption() const;
    // Whether a press would fire it now: interactable, enabled, active, and every group allows.
    bool IsInteractableNow() const;
    // Fires onClick as a press would (only when IsInteractableNow()).
    void Press();

    void Awake() override;
};

}  // namespace engine
