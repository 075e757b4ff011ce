/*
 * Restores the scene-wide defaults; the values must match the initializers in the header.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

void RenderSettings::Reset() {
    fog = false;
    fogDensity = 0.01f;
    fogColor = Color{0.5f, 0.5f, 0.5f, 1};
    ambientLight = Color{0.2f, 0.2f, 0.2f, 1};
}

}  // namespace engine
