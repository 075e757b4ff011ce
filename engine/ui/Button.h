#pragma once

#include <vector>

#include "engine/core/Color.h"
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

    // Multiplied into everything the button draws (its own graphic and those below it) while
    // interactable is false, so an unusable button looks it.
    static constexpr Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    // The button a press on object fires: on the object itself or its nearest ancestor with one.
    static Button* AtOrAbove(const GameObject& object);

    // The first Text on this object, else on its active descendants (depth first); or nullptr.
    Text* caption() const;
    // Whether a press would fire it now: interactable, enabled, active, and every group allows.
    bool IsInteractableNow() const;
    // Fires onClick as a press would (only when IsInteractableNow()).
    void Press();

    void Awake() override;
};

}  // namespace engine
