#include "engine/render/Camera.h"

#include "engine/core/FindObjects.h"

namespace engine {

Camera* Camera::main() {
    for (Camera* camera : FindObjectsOfType<Camera>())
        if (camera->enabled() && camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

}  // namespace engine
