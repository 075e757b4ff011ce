#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace engine {

// Root of a screen UI tree. Its RectTransform children lay out in a 1280 x 720 reference space
// scaled to the screen; canvases with a higher sortingOrder draw (and catch presses) on top.
class Canvas : public Behaviour {
public:
    int sortingOrder = 0;
    static constexpr Vector2 referenceResolution{1280, 720};
};

}  // namespace engine
