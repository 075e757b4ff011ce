#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Camera* Camera::main() {
    // The components in place rather than FindObjectsOfType's new list: scripts ask every frame.
    for (Component* c : World::Current().allComponents())
        if (auto* camera = dynamic_cast<Camera*>(c);
            camera && camera->gameObject()->activeInHierarchy() && !camera->IsDestroyRequested() &&
            camera->enabled() && camera->CompareTag("MainCamera"))
            return camera;
    return nullptr;
}

}  // namespace engine
