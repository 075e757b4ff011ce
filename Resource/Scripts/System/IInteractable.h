#pragma once

#include <string>

namespace game {

// What the interaction prompt can offer. Implemented by components.
class IInteractable {
public:
    virtual ~IInteractable() = default;
    // Asked every frame for every candidate in reach: cheap, no side effects.
    virtual bool IsInteractable() = 0;
    virtual std::string GetLabel() = 0;
    virtual std::string GetDescription() = 0;
    // Called by the prompt's button without asking IsInteractable again.
    virtual void Interact() = 0;
};

}  // namespace game
