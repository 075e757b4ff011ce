#pragma once

#include "Resource/Scripts/Anomaly/AnomalyBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Hides an object that is normally shown.
class SubtleAnomaly_Disappear : public AnomalyBase {
public:
    engine::Ref<engine::GameObject> targetObject;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace game
