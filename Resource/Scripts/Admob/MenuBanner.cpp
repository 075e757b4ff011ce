/*
 * Asks for a new banner only when the service holds none; HideBanner keeps the view, so a later
 * start can show it again.
 */
#include "Resource/Scripts/Admob/MenuBanner.h"

#include "Resource/Scripts/Admob/SimpleAdMobManager.h"

namespace game {

void MenuBanner::Start() {
    auto service = SimpleAdMobManager::Instance();
    if (!service) return;
    if (service->bannerView())
        service->ShowBanner();
    else
        service->LoadBannerAd();
}

void MenuBanner::OnDestroy() {
    if (auto service = SimpleAdMobManager::Instance()) service->HideBanner();
}

}  // namespace game
