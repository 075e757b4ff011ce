/*
 * Scales the panel's remembered emission by the light's current share of its starting intensity:
 * from 2 down to 0.5 leaves a quarter.
 */
#include "scenes/LightPanelGlow.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace scenes {

void LightPanelGlow::Awake() {
    panel_ = GetComponent<engine::MeshRenderer>();
    if (panel_) glow_ = panel_->material.emission;
    // The light must be set before this runs; otherwise the normal intensity stays 0 and the panel
    // goes black.
    if (light) normalIntensity_ = light->intensity;
}

void LightPanelGlow::LateUpdate() {
    if (!panel_) return;
    float share = 0;
    if (light && light->isActiveAndEnabled() && normalIntensity_ > 0)
        share = std::max(light->intensity, 0.0f) / normalIntensity_;
    panel_->material.emission = glow_ * share;
}

}  // namespace scenes
