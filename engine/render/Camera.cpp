#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// Walks the components in place: scripts ask for the main camera every frame, and a list of the
// cameras would allocate each time.
Camera* Camera::main() {
    for (Component* c : World::Current().allComponents())
        if (auto* camera = dynamic_cast<Camera*>(c);
            camera && camera->gameObject()->activeInHierarchy() && !c->IsDestroyRequested() &&
            camera->enabled() && camera->CompareTag("MainCamera"))
            return camera;
    return nullptr;
}

}  // namespace engine
