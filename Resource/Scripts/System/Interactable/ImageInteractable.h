#pragma once

#include <memory>
#include <vector>

#include "Resource/Scripts/System/InteractableAnomalyBase.h"
#include "engine/render/Texture.h"

namespace game {

// A picture the player examines in the pop-up; on an anomalous use one of anomalyImages
// (normalImage when there are none), optionally grey and upside down.
class ImageInteractable : public InteractableAnomalyBase {
public:
    std::shared_ptr<engine::Sprite> normalImage;
    std::vector<std::shared_ptr<engine::Sprite>> anomalyImages;
    bool grayscaleOnAnomaly = false;
    bool flipOnAnomaly = false;

protected:
    void OnInteract(bool isAnomaly) override;
};

}  // namespace game
