#pragma once

#include <vector>

#include "Resource/Scripts/Anomaly/AnomalyBase.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"

namespace game {

// Makes a set of lights waver in brightness, each on its own noise curve.
class SubtleAnomaly_LightFlicker : public AnomalyBase {
public:
    std::vector<engine::Ref<engine::Light>> lights;  // entries may be empty
    float minIntensity = 0.2f;                       // at noise value 0
    float maxIntensity = 1.2f;                       // at noise value 1
    float flickerSpeed = 8;                          // noise units per second of game time
    std::vector<float> originalIntensities;          // read at the start step, one per entry
    bool active = false;

    void Start() override;
    void Update() override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace game
