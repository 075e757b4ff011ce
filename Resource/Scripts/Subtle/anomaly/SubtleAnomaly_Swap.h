#pragma once

#include "Resource/Scripts/Anomaly/AnomalyBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Exchanges the world positions of two objects; both references are required.
class SubtleAnomaly_Swap : public AnomalyBase {
public:
    engine::Ref<engine::GameObject> targetObject;
    engine::Ref<engine::GameObject> replacementObject;

protected:
    void OnActivate() override;
    // Undoes only an exchange this anomaly made, so an armed-only round moves nothing.
    void OnDeactivate() override;

private:
    void Exchange();
    bool exchanged_ = false;
};

}  // namespace game
