#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace scenes {

// Keeps a lamp's glowing panel in step with its light, so a dimmed, flickering or dead lamp
// stops shining: the panel's emission scales with the light's intensity against the one it had
// when the panel woke, and is black while the light is off. Sits beside the panel's renderer.
class LightPanelGlow : public engine::Behaviour {
public:
    engine::Ref<engine::Light> light;

    void Awake() override;
    // After the routines that dim and switch the lights, before the frame is drawn.
    void LateUpdate() override;

private:
    engine::Ref<engine::MeshRenderer> panel_;
    engine::Color glow_;  // the panel's emission at full light
    float normalIntensity_ = 0;
};

}  // namespace scenes
