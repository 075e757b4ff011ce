#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Resource/Scripts/Admob/AdEvent.h"
#include "engine/ads/AdError.h"
#include "engine/ads/AdRevenue.h"
#include "engine/ads/AdReward.h"
#include "engine/ads/Interstitial.h"
#include "engine/ads/RewardedAd.h"
#include "engine/consent/ConsentError.h"
#include "engine/consent/ConsentForm.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// The second advertisement manager, independent of the ad service: runs its own consent step
// with an explicit consent form, starts the advertising service, holds one interstitial and one
// rewarded advertisement and raises events for other components. The first one created survives
// scene loads; a later copy destroys its object.
class AdMobManager : public engine::Behaviour {
public:
    std::string androidAppId = "";  // not read: the stand-in needs no application identifier
    std::string androidBannerId = "ca";
    std::string androidInterstitialId = "";
    std::string androidRewardedId = "ca";
    std::string iosAppId = "ca-app-pub-3940256099942544~1458002511";
    std::string iosBannerId = "ca-app-pub-3940256099942544/2934735716";
    std::string iosInterstitialId = "ca-app-pub-3940256099942544/4411468910";
    std::string iosRewardedId = "ca-app-pub-3940256099942544/1712485313";
    bool testMode = false;
    // CMP 디버그 설정 (빌드 시 체크 해제)
    bool useCMPDebugMode = false;
    std::string testDeviceId = "";

    static constexpr const char* rewardedKeyword = "game";

    AdEvent OnRewardedAdComplete;
    AdEvent OnRewardedAdFailed;
    AdEvent OnInterstitialAdClosed;
    AdEvent OnBannerAdLoaded;
    AdEvent OnBannerAdFailed;
    AdEvent OnCMPProcessComplete;

    // The kept manager of the current engine (unset until one is created).
    static engine::Ref<AdMobManager> Instance();

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // Resets the stored consent and runs the consent step again.
    void ResetConsentRuntime();
    bool IsCMPProcessed() const { return isCMPProcessed; }
    void RefreshAllAds();

    void LoadInterstitialAd();
    bool IsInterstitialAdReady() const;
    bool IsInterstitialReady() const { return IsInterstitialAdReady(); }
    void ShowInterstitialAd();
    void LoadRewardedAd();
    // Shows the rewarded advertisement, or raises OnRewardedAdFailed inside the call.
    void ShowRewardedAd();
    bool IsRewardedAdReady() const;

    // Editor commands: "테스트 기기 ID 확인", "동의 설정 재설정".
    void ShowTestDeviceId();
    void ResetConsent();

    const std::string& currentInterstitialId() const { return currentInterstitialId_; }
    const std::string& currentRewardedId() const { return currentRewardedId_; }
    const std::shared_ptr<engine::Interstitial>& heldInterstitial() const { return interstitialAd; }
    const std::shared_ptr<engine::RewardedAd>& heldRewarded() const { return rewardedAd; }

private:
    // Which start the consent step ends with.
    enum class StartPath { InitializeAdMobSDK, AlreadyStarted };

    void InitializeAdMob();
    void SetPlatformSpecificIds();
    void ProcessConsent();
    void OnConsentInfoUpdated(std::optional<engine::ConsentError> consentError);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<engine::ConsentForm> consentForm,
                           std::optional<engine::ConsentError> loadError);
    void OnShowConsentForm(std::optional<engine::ConsentError> showError);
    void InitializeAds();
    void OnAdsInitialized();
    void LoadAds();
    void OnConsentProcessComplete(StartPath path);
    void InitializeAdMobSDK();
    void OnAdMobSDKInitialized();
    void ConfigureAdsBasedOnConsent();
    void SetupTestMode();

    void OnInterstitialLoaded(std::shared_ptr<engine::Interstitial> ad,
                              std::optional<engine::AdError> error);
    void RegisterInterstitialEvents();
    void OnInterstitialOpened();
    void OnInterstitialClosed();
    void OnInterstitialFailedToShow(engine::AdError error);
    void OnInterstitialAdPaid(engine::AdRevenue adValue);
    void OnRewardedLoaded(std::shared_ptr<engine::RewardedAd> ad,
                          std::optional<engine::AdError> error);
    void RegisterRewardedEvents();
    void OnRewardEarned(engine::AdReward reward);
    void OnRewardedOpened();
    void OnRewardedClosed();
    void OnRewardedFailedToShow(engine::AdError error);
    void RestorePlayState();

    std::shared_ptr<engine::Interstitial> interstitialAd;
    std::shared_ptr<engine::RewardedAd> rewardedAd;
    std::string currentInterstitialId_;
    std::string currentRewardedId_;
    bool isCMPProcessed = false;
    // What the rewarded advertisement's opened report found, restored when it goes.
    struct PlayState {
        float timeScale;
        bool audioPaused;
    };
    std::optional<PlayState> stateBeforeRewarded;
    bool rewardEarned = false;
};

}  // namespace game
