#pragma once

#include "Resource/Scripts/Anomaly/AnomalyBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Shows an object that is normally hidden.
class SubtleAnomaly_Appear : public AnomalyBase {
public:
    engine::Ref<engine::GameObject> targetObject;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace game
