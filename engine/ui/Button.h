#pragma once

#include <vector>

#include "engine/core/SceneEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text;

// Fires onClick when a pointer press reaches it (or one of its shortcut keys goes down) while it
// and every CanvasGroup above it are interactable. The press area is its own Graphic's rectangle.
class Button : public Behaviour {
public:
    SceneEvent<> onClick;
    bool interactable = true;
    std::vector<KeyCode> shortcuts;  // set by the scene; empty for no key

    // The first Text on this object, else on its active descendants (depth first); or nullptr.
    Text* caption() const;
    // Whether a press would fire it now: interactable, enabled, active, and every group allows.
    bool IsInteractableNow() const;
    // Fires onClick as a press would (only when IsInteractableNow()).
    void Press();

    void Awake() override;
};

}  // namespace engine
