/*
 * Picks the picture and effects for one examination and hands them to PopupUI, which must exist.
 */
#include "Resource/Scripts/System/Interactable/ImageInteractable.h"

#include "Resource/Scripts/System/PopupUI.h"
#include "engine/core/Random.h"

namespace game {

void ImageInteractable::OnInteract(bool isAnomaly) {
    if (!isAnomaly) {
        PopupUI::Instance()->ShowImage(normalImage, false, false);
        return;
    }
    std::shared_ptr<engine::Sprite> picture = normalImage;
    if (!anomalyImages.empty())
        picture = anomalyImages[engine::Random::Range(0, static_cast<int>(anomalyImages.size()))];
    // The fallback picture gets these effects too, so a prop without anomalyImages can still look
    // different.
    PopupUI::Instance()->ShowImage(picture, grayscaleOnAnomaly, flipOnAnomaly);
}

}  // namespace game
