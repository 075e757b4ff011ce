#include "engine/ui/Graphic.h"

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

}  // namespace engine
