#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Resource/Scripts/Anomaly/AnomalyBase.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/TextMesh.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The round controller of the corridor: floors, the anomaly roll and draw, verdicts, the round
// transition, hit points, the bonus life, the hint and the ending.
class GameManager : public engine::Behaviour {
public:
    int currentFloor = -1;  // -1 is the tutorial floor "B1"
    bool hasAnomaly = false;
    bool isTutorial = true;
    engine::Ref<engine::TextMesh> floorNumberText;  // the floor sign; required

    int currentHp = 2;
    int maxHp = 2;
    int lives = 0;
    int lifeGrantFloor = 5;
    bool lifeUsedThisCycle = false;
    int totalWrongCount = 0;
    int lastAdShownAtWrong = 0;  // kept for the scene data; nothing reads it
    int wrongCountPerAd = 2;     // kept for the scene data; nothing reads it
    bool hintUsedThisRound = false;
    int foundAnomalyCount = 0;

    int maxFloor = 9;
    engine::Ref<engine::TimelinePlayer> endingTimeline;
    std::string endingSceneName = "EndingScene";

    std::vector<engine::Ref<AnomalyBase>> subtlePool;
    std::vector<engine::Ref<AnomalyBase>> impactPool;
    int impactStartFloor = 2;
    std::vector<engine::Ref<AnomalyBase>> subtleQueue;
    std::vector<engine::Ref<AnomalyBase>> impactQueue;
    engine::Ref<AnomalyBase> currentAnomaly;

    engine::Ref<engine::Image> fadeImage;
    float fadeDuration = 0.8f;
    engine::Ref<engine::Text> floorText;
    std::vector<engine::Ref<engine::GameObject>> hpIcons;
    engine::Ref<engine::GameObject> lifeIcon;
    engine::Ref<engine::GameObject> hintButton;
    engine::Ref<engine::GameObject> continuePanel;
    engine::Ref<engine::Transform> playerSpawn;
    engine::Ref<engine::Transform> player;
    bool isWaitingForAd = false;

    // The controller created last.
    static engine::Ref<GameManager> Instance() { return instance_; }

    void StartRound();
    void PlayerJudgedNormal();
    void PlayerJudgedAnomaly();
    bool HasAnomaly() const { return hasAnomaly; }
    int GetTotalAnomalyCount() const;
    int GetFoundAnomalyCount() const { return foundAnomalyCount; }
    int GetCurrentFloor() const { return currentFloor; }
    int GetLives() const { return lives; }
    int GetHp() const { return currentHp; }

    void OnPlayerHit();
    void OnHintRequested();
    void OnContinueWithAd();
    void OnGiveUp();

    static float GetAnomalyChance(int floor);

    void Awake() override;
    void Start() override;

private:
    void HandleTutorialVerdict();
    void HandleCorrect();
    void HandleWrong();
    void ResetToZero();
    void SpawnAnomaly();
    engine::Ref<AnomalyBase> DrawFromQueue(std::vector<engine::Ref<AnomalyBase>>& queue,
                                           const std::vector<engine::Ref<AnomalyBase>>& pool);
    void RefillQueue(std::vector<engine::Ref<AnomalyBase>>& queue,
                     const std::vector<engine::Ref<AnomalyBase>>& pool);
    void UpdateUI();
    // Hands the continuation to the ad service's interstitial gate; at once without a service.
    void PassGate(std::function<void()> continuation);
    void StartTransition();

    engine::Routine NextRound();
    engine::Routine PlayEnding();
    engine::Routine Fade(float targetAlpha);
    void ResetAnomaly();
    void ResetDoors();
    void ResetInteractables();
    void RespawnPlayer();

    void ShowRewardedAd(std::function<void()> onRewarded);
    void ShowInterstitialAd(std::function<void()> onComplete);

    // One verdict per round: closed from the verdict that ends a round until the next round
    // starts, and for good once the ending has begun.
    bool roundOpen_ = false;

    static inline engine::Ref<GameManager> instance_;
};

}  // namespace game
