/*
 * Runs a chain of asynchronous steps in which each report, posted to the main loop, starts the
 * next: consent update, form if needed, service start, advertisement loads. A failed consent
 * update goes through InitializeAdMobSDK, whose report loads both advertisements; the paths
 * through InitializeAds load only the interstitial. The readiness tests need isCMPProcessed as
 * well as a held advertisement that can be shown. After a close or a failed show the handlers load
 * a replacement.
 */
#include "Resource/Scripts/Admob/AdMobManager.h"

#include "engine/ads/AdService.h"
#include "engine/audio/AudioListener.h"
#include "engine/consent/ConsentInformation.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/MissingReferenceError.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/Time.h"

namespace game {

using engine::Log;

namespace {

// Reports may come from the services' worker threads; each is handled on the main loop, in
// arrival order, and only while the manager still exists.
template <class... Args>
std::function<void(Args...)> OnMainLoop(AdMobManager* manager,
                                        void (AdMobManager::*handler)(Args...)) {
    engine::Ref<AdMobManager> self(manager);
    return [self, handler](Args... args) {
        // The arguments are copied into the posted call because it may run after the report has
        // returned. self is tested inside it, since the manager can be destroyed between the two.
        engine::MainThread::Post([self, handler, args...] {
            if (self) (self.Get()->*handler)(args...);
        });
    };
}

std::string_view StatusName() {
    return engine::ConsentStatusName(engine::ConsentInformation::status());
}

}  // namespace

engine::Ref<AdMobManager> AdMobManager::Instance() {
    return engine::SingleInstance<AdMobManager>::Get();
}

void AdMobManager::Awake() {
    if (engine::SingleInstance<AdMobManager>::Get()) {
        Destroy(gameObject());
        // Destroy does not leave the method; without this return the copy would run a second
        // consent step and replace the kept manager.
        return;
    }
    engine::SingleInstance<AdMobManager>::Keep(this);
    DontDestroyOnLoad(gameObject());
    InitializeAdMob();
}

void AdMobManager::InitializeAdMob() {
    SetPlatformSpecificIds();
    ProcessConsent();
}

// Called once, from Awake: the loads read these copies, so a later change to the public fields
// does not reach them.
void AdMobManager::SetPlatformSpecificIds() {
    currentInterstitialId_ = androidInterstitialId;
    currentRewardedId_ = androidRewardedId;
}

void AdMobManager::ProcessConsent() {
    Log::Info("CMP 동의 처리 시작");
    engine::ConsentRequestParameters parameters;
    if (useCMPDebugMode)
        parameters.debugSettings =
            engine::ConsentDebugSettings{engine::DebugGeography::EEA, {testDeviceId}};
    engine::ConsentInformation::Update(parameters,
                                       OnMainLoop(this, &AdMobManager::OnConsentInfoUpdated));
}

void AdMobManager::OnConsentInfoUpdated(std::optional<engine::ConsentError> consentError) {
    if (consentError) {
        Log::Error(engine::Format("동의 정보 업데이트 실패: {0}", consentError->ToString()));
        // A failed update does not block advertisements: the step counts as processed and the
        // service starts, with the request configuration chosen from whatever status is stored.
        OnConsentProcessComplete(StartPath::InitializeAdMobSDK);
        return;
    }
    Log::Info(engine::Format("동의 상태: {0}", StatusName()));
    // An available form is not yet a required one; OnLoadConsentForm decides after loading whether
    // to show it.
    if (engine::ConsentInformation::IsFormAvailable())
        LoadConsentForm();
    else
        InitializeAds();
}

void AdMobManager::LoadConsentForm() {
    engine::ConsentForm::Load(OnMainLoop(this, &AdMobManager::OnLoadConsentForm));
}

void AdMobManager::OnLoadConsentForm(std::shared_ptr<engine::ConsentForm> consentForm,
                                     std::optional<engine::ConsentError> loadError) {
    if (loadError) {
        Log::Error("동의 폼 로드 실패: " + loadError->ToString());
        return;
    }
    // With Obtained, for example, the loaded form is dropped unseen and the service starts at
    // once.
    if (engine::ConsentInformation::status() == engine::ConsentStatus::Required)
        consentForm->Show(OnMainLoop(this, &AdMobManager::OnShowConsentForm));
    else
        InitializeAds();
}

void AdMobManager::OnShowConsentForm(std::optional<engine::ConsentError> showError) {
    // A form that could not be shown is only logged; the service starts as it does after an
    // answered form.
    if (showError) Log::Error("동의 폼 표시 실패: " + showError->ToString());
    InitializeAds();
}

// The consent step ends inside this call, without waiting for the service's report. AlreadyStarted
// keeps OnConsentProcessComplete from starting the service a second time.
void AdMobManager::InitializeAds() {
    engine::AdService::SetReportsOnMainLoop(true);
    engine::AdService::Start(OnMainLoop(this, &AdMobManager::OnAdsInitialized));
    // Every path that starts the service ends the consent step, so the readiness tests can pass.
    OnConsentProcessComplete(StartPath::AlreadyStarted);
}

void AdMobManager::OnAdsInitialized() {
    Log::Info("AdMob 초기화 완료");
    LoadAds();
}

// No rewarded advertisement is requested on this path; the first one comes from RefreshAllAds, a
// direct LoadRewardedAd, or a ShowRewardedAd that finds none ready.
void AdMobManager::LoadAds() {
    Log::Info(engine::Format("동의 상태: {0}", StatusName()));
    LoadInterstitialAd();
}

void AdMobManager::OnConsentProcessComplete(StartPath path) {
    Log::Info("CMP 처리 완료 - AdMob 초기화 시작");
    // Set before the event is raised, so a handler of OnCMPProcessComplete that asks for readiness
    // is not refused because of this flag.
    isCMPProcessed = true;
    if (path == StartPath::InitializeAdMobSDK) InitializeAdMobSDK();
    OnCMPProcessComplete.Raise();
}

void AdMobManager::InitializeAdMobSDK() {
    engine::AdService::SetReportsOnMainLoop(true);
    engine::AdService::Start(OnMainLoop(this, &AdMobManager::OnAdMobSDKInitialized));
}

void AdMobManager::OnAdMobSDKInitialized() {
    Log::Info("AdMob 초기화 완료");
    if (testMode) SetupTestMode();
    // The configuration is set before the two loads so that their requests go out under it.
    ConfigureAdsBasedOnConsent();
    LoadInterstitialAd();
    LoadRewardedAd();
}

void AdMobManager::ConfigureAdsBasedOnConsent() {
    // Starts from the restricted choice: only NotRequired and Obtained switch it on, so Required
    // and Unknown send false.
    bool personalised = false;
    switch (engine::ConsentInformation::status()) {
        case engine::ConsentStatus::NotRequired:
            Log::Info("동의 불필요 지역 - 일반 광고");
            personalised = true;
            break;
        case engine::ConsentStatus::Required:
            Log::Info("동의 필요하지만 미완료 - 제한된 광고");
            break;
        case engine::ConsentStatus::Obtained:
            Log::Info("개인맞춤 광고 허용");
            personalised = true;
            break;
        case engine::ConsentStatus::Unknown:
            Log::Info("알 수 없는 동의 상태 - 기본 설정");
            break;
    }
    engine::AdRequestConfiguration configuration;
    configuration.publisherFirstPartyIdEnabled = personalised;
    engine::AdService::SetRequestConfiguration(configuration);
}

void AdMobManager::SetupTestMode() {
    engine::AdRequestConfiguration configuration;
    configuration.publisherFirstPartyIdEnabled = true;
    engine::AdService::SetRequestConfiguration(configuration);
}

void AdMobManager::ShowTestDeviceId() {
    Log::Info("현재 기기의 테스트 ID: " + engine::SystemInfo::deviceUniqueIdentifier());
    Log::Info("UMP 테스트 기기 ID: 콘솔 로그에서 확인하세요");
}

// Clears the stored consent only. isCMPProcessed and the held advertisements stay as they are, and
// no new consent step runs, unlike in ResetConsentRuntime.
void AdMobManager::ResetConsent() {
    if (!engine::ConsentInformation::Reset()) return;  // the stand-in said why
    Log::Info("동의 설정이 재설정되었습니다. 게임을 재시작하세요.");
}

void AdMobManager::ResetConsentRuntime() {
    // Nothing was forgotten, so there is nothing to run again.
    if (!engine::ConsentInformation::Reset()) return;
    // From here both readiness tests answer false until the step completes again, even though the
    // held advertisements are kept.
    isCMPProcessed = false;
    Log::Info("동의 설정 리셋 완료 - CMP 재처리 시작");
    ProcessConsent();
}

void AdMobManager::RefreshAllAds() {
    LoadInterstitialAd();
    LoadRewardedAd();
}

void AdMobManager::OnApplicationPause(bool paused) {
    // Only the return from the background acts: game time and audio are set running, whatever
    // values they had before.
    if (paused) return;
    engine::Time::timeScale = 1;
    engine::AudioListener::pause = false;
}

void AdMobManager::OnDestroy() {
    // Either pointer may be unset here: no load has finished yet, or the last one failed.
    if (interstitialAd) interstitialAd->Destroy();
    if (rewardedAd) rewardedAd->Destroy();
}

// Interstitial.

void AdMobManager::LoadInterstitialAd() {
    // The old advertisement is released before the request, so IsInterstitialAdReady is false and
    // ShowInterstitialAd throws until a load succeeds.
    if (interstitialAd) {
        interstitialAd->Destroy();
        interstitialAd.reset();
    }
    engine::AdRequest request;
    Log::Info(engine::Format("광고 요청 전 동의 상태: {0}", StatusName()));
    Log::Info("currentInterstitialId: " + currentInterstitialId_);
    engine::Interstitial::Load(currentInterstitialId_, request,
                               OnMainLoop(this, &AdMobManager::OnInterstitialLoaded));
}

void AdMobManager::OnInterstitialLoaded(std::shared_ptr<engine::Interstitial> ad,
                                        std::optional<engine::AdError> error) {
    // A missing advertisement counts as a failure even without an error, and the log then carries
    // an empty reason. Nothing is retried here; the next attempt needs another call to
    // LoadInterstitialAd.
    if (!ad || error) {
        Log::Error(engine::Format("전면 광고 로드 실패: {0}", error ? error->ToString() : ""));
        return;
    }
    Log::Info("전면 광고 로드 성공");
    // A second load in flight replaces the first: release the one it replaces.
    if (interstitialAd && interstitialAd != ad) interstitialAd->Destroy();
    interstitialAd = ad;
    RegisterInterstitialEvents();
}

// The listeners belong to one advertisement object, so they are added again for each one that is
// loaded.
void AdMobManager::RegisterInterstitialEvents() {
    interstitialAd->onOpened.AddListener(OnMainLoop(this, &AdMobManager::OnInterstitialOpened));
    interstitialAd->onClosed.AddListener(OnMainLoop(this, &AdMobManager::OnInterstitialClosed));
    interstitialAd->onShowFailed.AddListener(
        OnMainLoop(this, &AdMobManager::OnInterstitialFailedToShow));
    interstitialAd->onPaid.AddListener(OnMainLoop(this, &AdMobManager::OnInterstitialAdPaid));
}

void AdMobManager::OnInterstitialOpened() {
    Log::Info("전면 광고 열림");
    // The values found here are not kept, unlike for a rewarded advertisement: a time scale of 0.5
    // before the interstitial comes back as 1 after it.
    engine::Time::timeScale = 0;
    engine::AudioListener::pause = true;
}

void AdMobManager::OnInterstitialClosed() {
    Log::Info("전면 광고 닫힘");
    engine::Time::timeScale = 1;
    engine::AudioListener::pause = false;
    // Raised after time and audio run again but before the reload, so handlers still see the
    // closed advertisement as the held one.
    OnInterstitialAdClosed.Raise();
    LoadInterstitialAd();
}

// OnInterstitialAdClosed is not raised on this path; a component waiting for it gets no event from
// a failed show.
void AdMobManager::OnInterstitialFailedToShow(engine::AdError error) {
    Log::Error(engine::Format("전면 광고 표시 실패: {0}", error.ToString()));
    engine::Time::timeScale = 1;
    engine::AudioListener::pause = false;
    LoadInterstitialAd();
}

void AdMobManager::OnInterstitialAdPaid(engine::AdRevenue adValue) {
    // The amount is logged in micros, millionths of the currency unit: 2500 with USD means 0.0025
    // dollars.
    Log::Info(engine::Format("전면 광고 수익: {0} {1}", static_cast<long long>(adValue.valueMicros),
                             adValue.currencyCode));
}

bool AdMobManager::IsInterstitialAdReady() const {
    return interstitialAd && interstitialAd->CanShow() && isCMPProcessed;
}

// Tests only that an advertisement is held, not that it can be shown or that consent is processed.
// Callers ask IsInterstitialAdReady first, which covers all three.
void AdMobManager::ShowInterstitialAd() {
    if (!interstitialAd)
        throw engine::MissingReferenceError("AdMobManager holds no interstitial to show");
    interstitialAd->Show();
}

// Rewarded.

void AdMobManager::LoadRewardedAd() {
    // As with the interstitial, nothing is ready between this release and a successful load, so
    // calling this while a good advertisement is held gives that one up.
    if (rewardedAd) {
        rewardedAd->Destroy();
        rewardedAd.reset();
    }
    engine::AdRequest request;
    request.keywords.insert(rewardedKeyword);
    engine::RewardedAd::Load(currentRewardedId_, request,
                             OnMainLoop(this, &AdMobManager::OnRewardedLoaded));
}

void AdMobManager::OnRewardedLoaded(std::shared_ptr<engine::RewardedAd> ad,
                                    std::optional<engine::AdError> error) {
    if (!ad || error) {
        Log::Error(engine::Format("리워드 광고 로드 실패: {0}", error ? error->ToString() : ""));
        return;
    }
    Log::Info("리워드 광고 로드 성공");
    // The inequality keeps an advertisement that is reported twice from being destroyed while it
    // stays the held one.
    if (rewardedAd && rewardedAd != ad) rewardedAd->Destroy();
    rewardedAd = ad;
    RegisterRewardedEvents();
}

void AdMobManager::RegisterRewardedEvents() {
    // Log-only handlers: they hold nothing, so they need no main-loop hop.
    rewardedAd->onPaid.AddListener([](engine::AdRevenue adValue) {
        engine::MainThread::Post(
            [adValue] { Log::Info("광고 수익 발생: " + std::to_string(adValue.valueMicros)); });
    });
    rewardedAd->onImpression.AddListener(
        [] { engine::MainThread::Post([] { Log::Info("광고 노출 기록됨"); }); });
    rewardedAd->onClicked.AddListener(
        [] { engine::MainThread::Post([] { Log::Info("광고 클릭됨"); }); });
    // Followed so that game time and audio come back as the opened report found them, and an
    // advertisement closed before its reward reports a failure.
    rewardedAd->onOpened.AddListener(OnMainLoop(this, &AdMobManager::OnRewardedOpened));
    rewardedAd->onClosed.AddListener(OnMainLoop(this, &AdMobManager::OnRewardedClosed));
    rewardedAd->onShowFailed.AddListener(OnMainLoop(this, &AdMobManager::OnRewardedFailedToShow));
}

void AdMobManager::ShowRewardedAd() {
    if (rewardedAd && rewardedAd->CanShow()) {
        // Cleared before each show, so that OnRewardedClosed judges this showing and not an
        // earlier one that did earn its reward.
        rewardEarned = false;
        rewardedAd->Show(OnMainLoop(this, &AdMobManager::OnRewardEarned));
        return;
    }
    Log::Info("리워드 광고가 준비되지 않았습니다.");
    // The failure reaches its handlers before this call returns, so a caller must have its own
    // state ready first, as WatchRewardedAd does with waitingForReward_.
    OnRewardedAdFailed.Raise();
    LoadRewardedAd();
}

void AdMobManager::OnRewardEarned(engine::AdReward reward) {
    // OnRewardedClosed reads this to tell success from failure, so the reward has to be reported
    // before the close; in the other order the failure event is raised first.
    rewardEarned = true;
    Log::Info(engine::Format("리워드 획득: {0}, {1}", reward.type, reward.amount));
    OnRewardedAdComplete.Raise();
}

bool AdMobManager::IsRewardedAdReady() const {
    return rewardedAd && rewardedAd->CanShow() && isCMPProcessed;
}

void AdMobManager::OnRewardedOpened() {
    Log::Info("리워드 광고 열림");
    // Taken before the two lines below overwrite the values. When AdMobRewardSystem starts the
    // show, its offer has already set the time scale to 0, so 0 is stored and restored, and the
    // game stays stopped behind the completion panel.
    stateBeforeRewarded = PlayState{engine::Time::timeScale, engine::AudioListener::pause};
    engine::Time::timeScale = 0;
    engine::AudioListener::pause = true;
}

void AdMobManager::OnRewardedClosed() {
    Log::Info("리워드 광고 닫힘");
    // Restoring comes before the failure event because AdMobRewardSystem's handler stops game time
    // again; restoring afterwards could undo that.
    RestorePlayState();
    LoadRewardedAd();
    if (!rewardEarned) OnRewardedAdFailed.Raise();
}

void AdMobManager::OnRewardedFailedToShow(engine::AdError error) {
    Log::Error(engine::Format("리워드 광고 표시 실패: {0}", error.ToString()));
    RestorePlayState();
    OnRewardedAdFailed.Raise();
    LoadRewardedAd();
}

void AdMobManager::RestorePlayState() {
    // Empty when the show failed before any opened report; time and audio were not touched then
    // and are left alone.
    if (!stateBeforeRewarded) return;
    engine::Time::timeScale = stateBeforeRewarded->timeScale;
    engine::AudioListener::pause = stateBeforeRewarded->audioPaused;
    // Emptied so that a later failure without an opened report cannot bring back values from this
    // showing.
    stateBeforeRewarded.reset();
}

}  // namespace game
