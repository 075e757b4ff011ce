#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {

// Opacity, clickability and pointer blocking of an object and everything below it. Nested
// groups multiply alpha; interactable and blocksRaycasts hold only where every group says so.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The enabled groups on object and its ancestors, combined.
    static float AlphaFrom(const GameObject& object);
    static bool InteractableFrom(const GameObject& object);
    static bool BlocksRaycastsFrom(const GameObject& object);
};

}  // namespace engine
