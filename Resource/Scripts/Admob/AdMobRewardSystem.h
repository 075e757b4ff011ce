#pragma once

#include <string>

#include "Resource/Scripts/Admob/AdEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class AdMobManager;

// The reward offer: a panel that offers a reward for watching a rewarded advertisement of the ad
// manager, stops game time while it is open, polls for the advertisement on real time, and shows
// a completion panel whose claim lets game time run again. The claim grants nothing but a log line.
class AdMobRewardSystem : public engine::Behaviour {
public:
    enum class RewardType { Coins = 0, Battery = 1, ExtraLives = 2, RevivePlayer = 3 };

    // 보상 설정
    int coinReward = 100;
    float batteryReward = 50;
    int extraLivesReward = 1;
    // UI
    engine::Ref<engine::GameObject> rewardOfferPanel;
    engine::Ref<engine::Button> watchAdButton;
    engine::Ref<engine::Button> closeOfferButton;
    engine::Ref<engine::Text> rewardDescriptionText;
    engine::Ref<engine::Text> statusText;
    // 보상 완료 UI
    engine::Ref<engine::GameObject> rewardCompletePanel;
    engine::Ref<engine::Text> rewardCompleteText;
    engine::Ref<engine::Button> claimRewardButton;

    static constexpr float adReadinessTimeout = 10;  // real time
    static constexpr engine::Color readyColor{0, 1, 0, 1};
    static constexpr engine::Color loadingColor{1, 235 / 255.0f, 4 / 255.0f, 1};
    static constexpr engine::Color failureColor{1, 0, 0, 1};

    void OfferReward(RewardType rewardType);
    void OfferCoinReward() { OfferReward(RewardType::Coins); }
    void OfferBatteryReward() { OfferReward(RewardType::Battery); }
    void OfferReviveReward() { OfferReward(RewardType::RevivePlayer); }

    std::string DescriptionFor(RewardType rewardType) const;
    std::string CompletionTextFor(RewardType rewardType) const;
    static std::string RewardTypeName(RewardType rewardType);

    void Start() override;
    void OnDestroy() override;

    RewardType currentRewardType() const { return currentRewardType_; }
    bool waitingForReward() const { return waitingForReward_; }

private:
    void WatchRewardedAd();
    void CloseRewardOffer();
    void ClaimReward();
    void OnRewardedAdCompleted();
    void OnRewardedAdFailed();
    void SetStatus(const std::string& message, engine::Color color);
    engine::Routine CheckAdReadiness(float timeout);

    RewardType currentRewardType_ = RewardType::Coins;
    bool waitingForReward_ = false;
    engine::Ref<AdMobManager> subscribedManager;
    AdEvent::Token completeToken = 0;
    AdEvent::Token failedToken = 0;
};

}  // namespace game
