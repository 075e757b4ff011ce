#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdError.h"
#include "engine/ads/AdPosition.h"
#include "engine/ads/Banner.h"
#include "engine/ads/Interstitial.h"
#include "engine/consent/ConsentError.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// The game's ad service: runs the consent step, starts the advertising service whatever its
// outcome, keeps one interstitial loaded and gates the game's continuations on it; offers a
// banner, the privacy-options form and a consent reset to scene controls. The first one created
// survives scene loads; a later copy destroys its object.
class SimpleAdMobManager : public engine::Behaviour {
public:
    // 광고 ID
    std::string androidBannerId = "";
    std::string androidInterstitialId = "corridor/interstitial/main";
    // 개발 설정
    bool useTestAds = false;
    bool debugUMP = false;
    // 배너 설정
    engine::AdPosition bannerPosition = engine::AdPosition::Bottom;

    static constexpr const char* testBannerId = "ca-app-pub-3940256099942544/6300978111";
    static constexpr const char* testInterstitialId = "ca-app-pub-3940256099942544/1033173712";

    // The kept service of the current engine (unset until one is created).
    static engine::Ref<SimpleAdMobManager> Instance();

    void Awake() override;
    void OnDestroy() override;

    // Shows a ready interstitial and runs onComplete once it closes or fails to show; without
    // one ready, runs onComplete inside the call and requests one. While a shown one has not
    // closed yet, onComplete waits with the continuations before it and runs after them, in
    // call order. onComplete may be empty.
    void ShowInterstitialWithCallback(std::function<void()> onComplete);
    bool IsInterstitialReady() const;
    void LoadInterstitialAd();

    // Replaces any banner by a new one and requests its advertisement.
    void LoadBannerAd();
    // Shows the banner; loads one when there is none.
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void ShowPrivacyOptionsForm();
    // Forgets the stored consent; the consent step runs again at the next start. Uses nothing of
    // a service, so the command line can run it without one ("동의 설정 재설정"). Whether the
    // consent is gone: a failed reset logs the stand-in's error line instead of the restart hint.
    static bool ResetConsent();

    const std::shared_ptr<engine::Banner>& bannerView() const { return bannerView_; }

    const std::string& currentBannerId() const { return currentBannerId_; }
    const std::string& currentInterstitialId() const { return currentInterstitialId_; }

private:
    void SetPlatformId();
    void StartConsentProcess();
    void OnConsentInfoUpdated(std::optional<engine::ConsentError> error);
    void OnConsentFormDismissed(std::optional<engine::ConsentError> error);
    void InitializeAdMob();
    void OnAdMobInitialized();
    void OnInterstitialLoaded(std::shared_ptr<engine::Interstitial> ad,
                              std::optional<engine::AdError> error);
    void OnInterstitialClosed();
    void OnInterstitialFailed(engine::AdError error);
    void RunPendingCallbacks();
    void OnBannerLoaded();
    void OnBannerFailed(engine::AdError error);

    std::shared_ptr<engine::Banner> bannerView_;
    std::shared_ptr<engine::Interstitial> interstitialAd;
    std::string currentBannerId_;
    std::string currentInterstitialId_;
    // The continuations waiting for the shown interstitial, in call order.
    std::vector<std::function<void()>> pendingCallbacks;
    bool interstitialShowing_ = false;
};

}  // namespace game
