#pragma once

#include "Resource/Scripts/Anomaly/AnomalyBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Hides one object and shows another in its place; each reference is optional on its own.
class SubtleAnomaly_Replace : public AnomalyBase {
public:
    engine::Ref<engine::GameObject> targetObject;       // hidden by the anomaly
    engine::Ref<engine::GameObject> replacementObject;  // shown by the anomaly

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace game
