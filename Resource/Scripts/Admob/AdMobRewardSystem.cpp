/*
 * Carries one reward offer from the panel to the claim: OfferReward opens it, CheckAdReadiness
 * enables the watch button once an advertisement is ready, WatchRewardedAd hands over to the
 * manager, and the manager's events bring up the completion panel or the offer again. OfferReward
 * stops game time, and within this class only CloseRewardOffer and ClaimReward let it run again.
 * waitingForReward_ links the manager's shared events to this offer.
 */
#include "Resource/Scripts/Admob/AdMobRewardSystem.h"

#include "Resource/Scripts/Admob/AdMobManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {

using engine::Log;

void AdMobRewardSystem::Start() {
    engine::Ref<AdMobRewardSystem> self(this);
    watchAdButton->onClick.AddListener([self] { self->WatchRewardedAd(); });
    closeOfferButton->onClick.AddListener([self] { self->CloseRewardOffer(); });
    claimRewardButton->onClick.AddListener([self] { self->ClaimReward(); });
    rewardOfferPanel->SetActive(false);
    rewardCompletePanel->SetActive(false);

    // The manager must exist by now: nothing subscribes later, so one created after this Start
    // would never report its results here.
    if (engine::Ref<AdMobManager> manager = AdMobManager::Instance()) {
        // Kept so that OnDestroy unsubscribes from the same manager that issued the tokens.
        subscribedManager = manager;
        completeToken = manager->OnRewardedAdComplete.Subscribe([self] {
            if (self) self->OnRewardedAdCompleted();
        });
        failedToken = manager->OnRewardedAdFailed.Subscribe([self] {
            if (self) self->OnRewardedAdFailed();
        });
    }
}

void AdMobRewardSystem::OnDestroy() {
    if (!subscribedManager) return;
    subscribedManager->OnRewardedAdComplete.Unsubscribe(completeToken);
    subscribedManager->OnRewardedAdFailed.Unsubscribe(failedToken);
}

void AdMobRewardSystem::OfferReward(RewardType rewardType) {
    currentRewardType_ = rewardType;
    if (AdMobManager::Instance()->IsRewardedAdReady()) {
        SetStatus("광고 준비 완료!", readyColor);
        watchAdButton->interactable = true;
    } else {
        SetStatus("광고를 로딩 중입니다...", loadingColor);
        watchAdButton->interactable = false;
        // Also drops an advertisement the manager may still hold, so the watch button stays off
        // until the poll sees the new one ready.
        AdMobManager::Instance()->LoadRewardedAd();
        StartRoutine(CheckAdReadiness(adReadinessTimeout));
    }
    rewardDescriptionText->text = DescriptionFor(rewardType);
    rewardOfferPanel->SetActive(true);
    engine::Time::timeScale = 0;
}

engine::Routine AdMobRewardSystem::CheckAdReadiness(float timeout) {
    float elapsed = 0;
    for (;;) {
        if (AdMobManager::Instance()->IsRewardedAdReady()) {
            SetStatus("광고 준비 완료!", readyColor);
            watchAdButton->interactable = true;
            co_return;
        }
        // Unscaled time is needed because OfferReward has stopped game time: a scaled delta would
        // stay 0 and the timeout would never come. At 0.02 seconds a frame, a timeout of 10 is
        // reached after about 500 frames.
        elapsed += engine::Time::unscaledDeltaTime;
        co_await engine::NextFrame{};
        if (elapsed >= timeout) {
            SetStatus("광고를 불러올 수 없습니다.", failureColor);
            // Polling ends here, so an advertisement that arrives later does not enable the
            // button; that takes another OfferReward. The offer can still be closed.
            watchAdButton->interactable = false;
            co_return;
        }
    }
}

void AdMobRewardSystem::WatchRewardedAd() {
    // Asked again because the advertisement may have been used or replaced since the button was
    // enabled.
    if (!AdMobManager::Instance()->IsRewardedAdReady()) {
        SetStatus("광고가 준비되지 않았습니다.", failureColor);
        return;
    }
    // Set before the show, since ShowRewardedAd may raise the failure inside the call. Set
    // afterwards, OnRewardedAdFailed would ignore it and leave the offer hidden with game time
    // stopped.
    waitingForReward_ = true;
    rewardOfferPanel->SetActive(false);
    AdMobManager::Instance()->ShowRewardedAd();
}

void AdMobRewardSystem::CloseRewardOffer() {
    rewardOfferPanel->SetActive(false);
    engine::Time::timeScale = 1;
    // Any result that still arrives after the offer is closed is ignored.
    waitingForReward_ = false;
}

void AdMobRewardSystem::OnRewardedAdCompleted() {
    // The manager raises this for every rewarded advertisement, including ones other components
    // show; only one started by WatchRewardedAd counts.
    if (!waitingForReward_) return;
    rewardCompleteText->text = CompletionTextFor(currentRewardType_);
    rewardCompletePanel->SetActive(true);
    waitingForReward_ = false;
}

void AdMobRewardSystem::OnRewardedAdFailed() {
    if (!waitingForReward_) return;
    SetStatus("광고 시청에 실패했습니다.", failureColor);
    // The watch button keeps its state, so the player can try again; a press before the reload has
    // finished ends in the not-ready message.
    rewardOfferPanel->SetActive(true);
    waitingForReward_ = false;
    // Back to the offering state, which stops game time (a closed advertisement may have let the
    // time it found run again).
    engine::Time::timeScale = 0;
}

void AdMobRewardSystem::ClaimReward() {
    rewardCompletePanel->SetActive(false);
    engine::Time::timeScale = 1;
    Log::Info("보상 지급 완료: " + RewardTypeName(currentRewardType_));
}

void AdMobRewardSystem::SetStatus(const std::string& message, engine::Color color) {
    statusText->text = message;
    statusText->color = color;
}

// The amounts are read from the fields at each call: with coinReward at 100 the text offers 100
// coins. A value outside the enumeration falls through to the last return.
std::string AdMobRewardSystem::DescriptionFor(RewardType rewardType) const {
    switch (rewardType) {
        case RewardType::Coins:
            return engine::Format("광고를 시청하고\n{0} 코인을 받으세요!", coinReward);
        case RewardType::Battery:
            return engine::Format("광고를 시청하고\n배터리 {0}%를 충전하세요!", batteryReward);
        case RewardType::ExtraLives:
            return engine::Format("광고를 시청하고\n생명 {0}개를 받으세요!", extraLivesReward);
        case RewardType::RevivePlayer:
            return "광고를 시청하고\n부활하세요!";
    }
    return "";
}

std::string AdMobRewardSystem::CompletionTextFor(RewardType rewardType) const {
    switch (rewardType) {
        case RewardType::Coins:
            return engine::Format("축하합니다!\n{0} 코인을 획득했습니다!", coinReward);
        case RewardType::Battery:
            return engine::Format("배터리가 {0}% 충전되었습니다!", batteryReward);
        case RewardType::ExtraLives:
            return engine::Format("생명 {0}개를 획득했습니다!", extraLivesReward);
        case RewardType::RevivePlayer:
            return "부활했습니다!\n다시 도전하세요!";
    }
    // Neutral wording for a value that matches none of the cases.
    return "보상을 받았습니다!";
}

std::string AdMobRewardSystem::RewardTypeName(RewardType rewardType) {
    switch (rewardType) {
        case RewardType::Coins:
            return "Coins";
        case RewardType::Battery:
            return "Battery";
        case RewardType::ExtraLives:
            return "ExtraLives";
        case RewardType::RevivePlayer:
            return "RevivePlayer";
    }
    return std::to_string(static_cast<int>(rewardType));  // a value outside the enumeration
}

}  // namespace game
