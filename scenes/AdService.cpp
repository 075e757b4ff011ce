/*
 * Creates an object carrying the ad manager component and switches that component to test ads.
 */
#include "Resource/Scripts/Admob/SimpleAdMobManager.h"
#include "engine/core/GameObject.h"
#include "scenes/Scenes.h"

namespace scenes {

void BuildAdService() {
    auto* ads = engine::GameObject::Create("AdService")->AddComponent<game::SimpleAdMobManager>();
    ads->useTestAds = true;
}

}  // namespace scenes
