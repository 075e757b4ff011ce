/*
 * Runs consent, start-up and loading as a chain of reports: Awake requests the consent update, its
 * report leads to the form, the form's dismissal starts the ad service, and that loads the first
 * interstitial. Reports bound through OnMainLoop run as posted main-loop steps, so they change the
 * fields without locks. A shown interstitial collects continuations in pendingCallbacks; closing
 * and failing to show both drain that list and request the next advertisement. The banner stands
 * outside this chain and is created only when a caller asks for it.
 */
#include "Resource/Scripts/Admob/SimpleAdMobManager.h"

#include "engine/ads/AdService.h"
#include "engine/consent/ConsentForm.h"
#include "engine/consent/ConsentInformation.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/SystemInfo.h"

namespace game {

using engine::Log;

namespace {

// The services report on their worker threads; every report is handled on the main loop, in
// arrival order, and only while the service still exists.
template <class... Args>
std::function<void(Args...)> OnMainLoop(SimpleAdMobManager* service,
                                        void (SimpleAdMobManager::*handler)(Args...)) {
    // Holds a Ref instead of the bare pointer, because a report may arrive after the service has
    // gone. The test sits inside the posted step, since the service can also go between posting
    // and running.
    engine::Ref<SimpleAdMobManager> self(service);
    return [self, handler](Args... args) {
        // The arguments are captured by value: the step runs later, when the reporting call may
        // already have returned.
        engine::MainThread::Post([self, handler, args...] {
            if (self) (self.Get()->*handler)(args...);
        });
    };
}

}  // namespace

engine::Ref<SimpleAdMobManager> SimpleAdMobManager::Instance() {
    return engine::SingleInstance<SimpleAdMobManager>::Get();
}

void SimpleAdMobManager::Awake() {
    // This object is not registered yet, so a hit means an earlier service is kept. Returning here
    // stops the copy from replacing it or running the consent step a second time.
    if (engine::SingleInstance<SimpleAdMobManager>::Get()) {
        Destroy(gameObject());
        return;
    }
    engine::SingleInstance<SimpleAdMobManager>::Keep(this);
    DontDestroyOnLoad(gameObject());
    // Must come before the consent step, whose chain ends in a load that uses the chosen
    // interstitial id.
    SetPlatformId();
    StartConsentProcess();
}

void SimpleAdMobManager::OnDestroy() {
    DestroyBanner();
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd.reset();
}

void SimpleAdMobManager::SetPlatformId() {
    // Chosen once, from Awake; changing useTestAds later leaves both ids as they are.
    currentBannerId_ = useTestAds ? testBannerId : androidBannerId;
    currentInterstitialId_ = useTestAds ? testInterstitialId : androidInterstitialId;
}

void SimpleAdMobManager::StartConsentProcess() {
    Log::Info("UMP 동의 처리 시작");
    engine::ConsentRequestParameters parameters;
    // Lists this device as a test device and makes the consent step treat it as located in the
    // EEA, so the form can be tried from elsewhere.
    if (debugUMP) {
        parameters.debugSettings = engine::ConsentDebugSettings{
            engine::DebugGeography::EEA, {engine::SystemInfo::deviceUniqueIdentifier()}};
        Log::Info("UMP 디버그 모드 활성화");
    }
    engine::ConsentInformation::Update(parameters,
                                       OnMainLoop(this, &SimpleAdMobManager::OnConsentInfoUpdated));
}

void SimpleAdMobManager::OnConsentInfoUpdated(std::optional<engine::ConsentError> error) {
    if (error) {
        Log::Error(engine::Format("UMP 업데이트 실패: {0}", error->ToString()));
        // A failed update skips the form but still continues the chain; without this call no first
        // interstitial would be requested.
        InitializeAdMob();
        return;
    }
    Log::Info(engine::Format("동의 상태: {0}",
                             engine::ConsentStatusName(engine::ConsentInformation::status())));
    engine::ConsentForm::LoadAndShowIfRequired(
        OnMainLoop(this, &SimpleAdMobManager::OnConsentFormDismissed));
}

void SimpleAdMobManager::OnConsentFormDismissed(std::optional<engine::ConsentError> error) {
    if (error) Log::Error(engine::Format("동의 폼 에러: {0}", error->ToString()));
    // Reached with or without a form error, so a form that fails does not hold up the advertising.
    InitializeAdMob();
}

void SimpleAdMobManager::InitializeAdMob() {
    Log::Info("AdMob 초기화 시작");
    engine::AdService::Start(OnMainLoop(this, &SimpleAdMobManager::OnAdMobInitialized));
}

void SimpleAdMobManager::OnAdMobInitialized() {
    Log::Info("AdMob 초기화 완료");
    LoadInterstitialAd();
}

void SimpleAdMobManager::LoadInterstitialAd() {
    // Releases the held advertisement first, so at most one is kept. Until the new one arrives,
    // IsInterstitialReady is false and callers go on without an advertisement.
    if (interstitialAd) {
        interstitialAd->Destroy();
        interstitialAd.reset();
    }
    Log::Info("전면 광고 로드 시작");
    engine::Interstitial::Load(currentInterstitialId_, engine::AdRequest{},
                               OnMainLoop(this, &SimpleAdMobManager::OnInterstitialLoaded));
}

void SimpleAdMobManager::OnInterstitialLoaded(std::shared_ptr<engine::Interstitial> ad,
                                              std::optional<engine::AdError> error) {
    // After a failure the field stays empty. The next ShowInterstitialWithCallback then runs its
    // continuation at once and makes a new request.
    if (error) {
        Log::Error("전면 광고 로드 실패: " + error->message);
        if (error->code == engine::AdError::noFillCode) Log::Info("광고 재고 없음 - 정상");
        return;
    }
    if (!ad) {
        Log::Error("전면 광고 객체가 null");
        return;
    }
    Log::Info("전면 광고 로드 성공");
    interstitialAd = ad;
    // Both endings are watched, because either one has to release the queued continuations.
    ad->onClosed.AddListener(OnMainLoop(this, &SimpleAdMobManager::OnInterstitialClosed));
    ad->onShowFailed.AddListener(OnMainLoop(this, &SimpleAdMobManager::OnInterstitialFailed));
}

void SimpleAdMobManager::ShowInterstitialWithCallback(std::function<void()> onComplete) {
    // A second advertisement over the first would drop the first one's continuation, and a
    // dropped continuation leaves the corridor stuck: wait with it instead.
    if (interstitialShowing_) {
        pendingCallbacks.push_back(std::move(onComplete));
        return;
    }
    if (IsInterstitialReady()) {
        Log::Info("전면 광고 표시");
        // The flag and the continuation are in place before Show, so the report that ends this
        // showing finds them.
        interstitialShowing_ = true;
        pendingCallbacks.push_back(std::move(onComplete));
        interstitialAd->Show();
        return;
    }
    Log::Warning("전면 광고가 준비되지 않음");
    // The game goes on first; the request after it prepares an advertisement for a later call.
    if (onComplete) onComplete();
    LoadInterstitialAd();
}

bool SimpleAdMobManager::IsInterstitialReady() const {
    // Holding an advertisement is not enough: it must also report that it can be shown.
    return interstitialAd && interstitialAd->CanShow();
}

void SimpleAdMobManager::OnInterstitialClosed() {
    Log::Info("전면 광고 닫힘");
    RunPendingCallbacks();
    LoadInterstitialAd();
}

void SimpleAdMobManager::OnInterstitialFailed(engine::AdError error) {
    Log::Error(engine::Format("전면 광고 표시 실패: {0}", error.ToString()));
    RunPendingCallbacks();
    LoadInterstitialAd();
}

void SimpleAdMobManager::LoadBannerAd() {
    // The old view is destroyed before its replacement is created, so the service never holds two
    // banners.
    if (bannerView_) {
        bannerView_->Destroy();
        bannerView_.reset();
    }
    Log::Info("배너 광고 로드 시작");
    bannerView_ =
        engine::Banner::Create(currentBannerId_, engine::AdSize::Banner(), bannerPosition);
    // Listeners are attached before Load, so an early report is not missed.
    bannerView_->onLoaded.AddListener(OnMainLoop(this, &SimpleAdMobManager::OnBannerLoaded));
    bannerView_->onLoadFailed.AddListener(OnMainLoop(this, &SimpleAdMobManager::OnBannerFailed));
    bannerView_->Load(engine::AdRequest{});
}

void SimpleAdMobManager::OnBannerLoaded() {
    Log::Info("배너 광고 로드 성공");
}

void SimpleAdMobManager::OnBannerFailed(engine::AdError error) {
    Log::Error("배너 광고 로드 실패: " + error.message);
}

void SimpleAdMobManager::ShowBanner() {
    if (!bannerView_) {
        Log::Warning("배너가 로드되지 않음");
        LoadBannerAd();
        return;
    }
    Log::Info("배너 광고 표시");
    bannerView_->Show();
}

void SimpleAdMobManager::HideBanner() {
    // Keeps the view for a later ShowBanner; DestroyBanner is the call that gives it up.
    if (!bannerView_) return;
    Log::Info("배너 광고 숨김");
    bannerView_->Hide();
}

void SimpleAdMobManager::DestroyBanner() {
    if (!bannerView_) return;
    Log::Info("배너 광고 제거");
    bannerView_->Destroy();
    bannerView_.reset();
}

void SimpleAdMobManager::ShowPrivacyOptionsForm() {
    // The report touches nothing of the service, so it needs no presence test.
    engine::ConsentForm::ShowPrivacyOptions([](std::optional<engine::ConsentError> error) {
        engine::MainThread::Post([error] {
            if (error) Log::Error(engine::Format("개인정보 옵션 폼 에러: {0}", error->ToString()));
        });
    });
}

bool SimpleAdMobManager::ResetConsent() {
    if (!engine::ConsentInformation::Reset()) return false;
    Log::Info("동의 설정이 재설정되었습니다. 앱을 재시작하세요.");
    return true;
}

void SimpleAdMobManager::RunPendingCallbacks() {
    // Cleared before the continuations run, so one that asks for another advertisement is not
    // queued behind the showing that has just ended.
    interstitialShowing_ = false;
    std::vector<std::function<void()>> callbacks;
    // Empties the member before the loop. A continuation may then append to pendingCallbacks
    // without disturbing the iteration, and none runs twice. Empty continuations are queued too,
    // hence the test in the loop.
    callbacks.swap(pendingCallbacks);
    // Each in its own boundary, so one that fails cannot keep the others from running.
    for (auto& callback : callbacks)
        if (callback) engine::RunGuarded(this, "interstitial continuation", callback);
}

}  // namespace game
