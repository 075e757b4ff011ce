/*
 * Runs the game as a loop of rounds. StartRound rolls and draws an anomaly, then opens the round;
 * a verdict, a lost last hit point, a continue or a give-up closes it. The outcome sets the floor,
 * and NextRound fades out, resets the scene, respawns the player and starts again, until a correct
 * verdict reaches the top floor and the ending plays. The roundOpen_ flag guards this cycle, and
 * callbacks hold a reference that they test before use.
 */
#include "Resource/Scripts/System/GameManager.h"

#include <utility>

#include "Resource/Scripts/Admob/SimpleAdMobManager.h"
#include "Resource/Scripts/Anomaly/AnomalyTrigger.h"
#include "Resource/Scripts/System/Interactable/Door2.h"
#include "Resource/Scripts/System/InteractableAnomalyBase.h"
#include "Resource/Scripts/UI/ClearUI.h"
#include "Resource/Scripts/UI/TutorialUI.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"

namespace game {

using engine::Format;
using engine::Log;
using engine::Ref;

void GameManager::Awake() {
    instance_ = this;
}

void GameManager::Start() {
    if (TutorialUI::Instance()) {
        TutorialUI::Instance()->Show([self = Ref<GameManager>(this)] {
            if (self) self->StartRound();
        });
    } else {
        StartRound();
    }
}

float GameManager::GetAnomalyChance(int floor) {
    if (floor < 0) return 0;
    // Rises evenly from 40% on floor 1 to 50% on floor 9: floor 5 gives t = 0.5 and 45%. Floor 0
    // is clamped to 40%.
    float t = engine::Mathf::Clamp01(static_cast<float>(floor - 1) / 8.0f);
    return 0.4f + (0.5f - 0.4f) * t;
}

int GameManager::GetTotalAnomalyCount() const {
    return static_cast<int>(subtlePool.size() + impactPool.size());
}

void GameManager::StartRound() {
    hintUsedThisRound = false;
    currentHp = maxHp;
    // Assigned rather than added, so unused lives do not pile up from floor to floor.
    if (currentFloor >= lifeGrantFloor && !lifeUsedThisCycle) lives = 1;

    if (currentFloor < 0) {
        hasAnomaly = false;
        isTutorial = true;
        floorNumberText->text = "B1";
        Log::Info("[B1층] 튜토리얼 - 이상현상 없음");
    } else {
        isTutorial = false;
        float chance = GetAnomalyChance(currentFloor);
        hasAnomaly = engine::Random::value() < chance;
        if (hasAnomaly) {
            SpawnAnomaly();
            ++foundAnomalyCount;
        }
        AnomalyBase* drawn = currentAnomaly.TryGet();
        Log::Info(Format("[{0}층] 이상현상: {1} : {2} ({3:F0}%)", currentFloor, hasAnomaly,
                         drawn ? drawn->ToString() : std::string(), chance * 100.0f));
    }
    UpdateUI();
    // Opened last, so a verdict or hit that arrives during setup is ignored.
    roundOpen_ = true;
}

void GameManager::SpawnAnomaly() {
    // From impactStartFloor on, about 40% of draws come from the impact pool; lower floors or an
    // empty impact pool use the subtle one.
    bool impact =
        currentFloor >= impactStartFloor && !impactPool.empty() && engine::Random::value() >= 0.6f;
    Ref<AnomalyBase> drawn =
        impact ? DrawFromQueue(impactQueue, impactPool) : DrawFromQueue(subtleQueue, subtlePool);
    if (!drawn) return;
    currentAnomaly = drawn;
    if (drawn->triggerType == AnomalyTriggerType::Immediate)
        drawn->Activate();
    else
        drawn->Arm();
}

Ref<AnomalyBase> GameManager::DrawFromQueue(std::vector<Ref<AnomalyBase>>& queue,
                                            const std::vector<Ref<AnomalyBase>>& pool) {
    if (pool.empty()) return {};
    // Refilled only when used up, so each pool entry comes once before any repeats. The last draw
    // of one shuffle may still be the first of the next.
    if (queue.empty()) RefillQueue(queue, pool);
    if (queue.empty()) return {};
    Ref<AnomalyBase> first = queue.front();
    queue.erase(queue.begin());
    return first;
}

void GameManager::RefillQueue(std::vector<Ref<AnomalyBase>>& queue,
                              const std::vector<Ref<AnomalyBase>>& pool) {
    queue.assign(pool.begin(), pool.end());
    // Fisher-Yates shuffle: j may equal i, leaving an entry in place, which an even spread over
    // all orders needs.
    for (int i = static_cast<int>(queue.size()) - 1; i >= 1; --i) {
        int j = engine::Random::Range(0, i + 1);
        std::swap(queue[i], queue[j]);
    }
    Log::Info(Format("[이상현상 풀 리셋] {0}개 셔플 완료", static_cast<int>(queue.size())));
}

void GameManager::UpdateUI() {
    if (floorText)
        floorText->text = currentFloor < 0 ? std::string("B1") : Format("{0}층", currentFloor);
    // With 1 hit point left, only icon 0 stays on.
    for (size_t i = 0; i < hpIcons.size(); ++i)
        if (hpIcons[i]) hpIcons[i]->SetActive(static_cast<int>(i) < currentHp);
    if (lifeIcon) lifeIcon->SetActive(lives > 0);
    if (hintButton) hintButton->SetActive(!hintUsedThisRound && !isTutorial);
}

void GameManager::PlayerJudgedNormal() {
    if (isWaitingForAd || !roundOpen_) return;
    // Closed before the outcome is handled, because the gate may hold the transition back and a
    // second verdict must not count meanwhile.
    roundOpen_ = false;
    if (isTutorial)
        HandleTutorialVerdict();
    else if (hasAnomaly)
        HandleWrong();
    else
        HandleCorrect();
}

void GameManager::PlayerJudgedAnomaly() {
    if (isWaitingForAd || !roundOpen_) return;
    roundOpen_ = false;
    if (isTutorial)
        HandleTutorialVerdict();
    else if (hasAnomaly)
        HandleCorrect();
    else
        HandleWrong();
}

// Either answer leads from the tutorial to floor 0, with no wrong count and no gate.
void GameManager::HandleTutorialVerdict() {
    currentFloor = 0;
    floorNumberText->text = "0";
    StartTransition();
}

void GameManager::HandleCorrect() {
    ++currentFloor;
    floorNumberText->text = std::to_string(currentFloor);
    Log::Info(Format("✅ 정답! → {0}층", currentFloor));
    // With maxFloor 9, a correct verdict on floor 8 makes 9 and goes to the ending without passing
    // the gate.
    if (currentFloor < maxFloor)
        PassGate([self = Ref<GameManager>(this)] {
            if (self) self->StartTransition();
        });
    else
        StartRoutine(PlayEnding());
}

void GameManager::HandleWrong() {
    ++totalWrongCount;
    Log::Info(Format("❌ 오답 (누적 {0}회)", totalWrongCount));
    // The reset waits inside the continuation, so the floor and its sign stay unchanged until the
    // gate lets the player through.
    PassGate([self = Ref<GameManager>(this)] {
        if (!self) return;
        self->ResetToZero();
        self->StartTransition();
    });
}

void GameManager::ResetToZero() {
    currentFloor = 0;
    floorNumberText->text = "0";
    lives = 0;
    // Falling back to floor 0 begins a new cycle, in which the bonus life can be granted again.
    lifeUsedThisCycle = false;
}

// The gate may run the continuation after this scene has gone (an advertisement that closes
// after a scene load): each continuation tests its controller first.
void GameManager::PassGate(std::function<void()> continuation) {
    if (SimpleAdMobManager::Instance().IsSet())
        SimpleAdMobManager::Instance()->ShowInterstitialWithCallback(std::move(continuation));
    else
        continuation();
}

void GameManager::StartTransition() {
    // Needed for OnContinueWithAd, which arrives with the round still open; the other callers have
    // closed it already.
    roundOpen_ = false;
    StartRoutine(NextRound());
}

engine::Routine GameManager::NextRound() {
    // The fade must finish first so that the resets and the respawn happen behind a black screen.
    co_await StartRoutine(Fade(1));
    ResetAnomaly();
    ResetDoors();
    ResetInteractables();
    RespawnPlayer();
    co_await engine::WaitForSeconds{0.3f};
    co_await StartRoutine(Fade(0));
    StartRound();
}

engine::Routine GameManager::PlayEnding() {
    if (endingTimeline) {
        endingTimeline->Play();
        co_await engine::WaitForSeconds{static_cast<float>(endingTimeline->duration())};
    }
    co_await StartRoutine(Fade(1));
    // With a clear screen present the view fades back in to show it; otherwise the picture stays
    // black into the scene load.
    if (ClearUI::Instance()) {
        co_await StartRoutine(Fade(0));
        ClearUI::Instance()->Show();
        co_return;
    }
    engine::SceneManager::LoadScene(endingSceneName);
}

engine::Routine GameManager::Fade(float targetAlpha) {
    // Without a fade image the routine ends at once, so transitions still run, only without the
    // fade.
    if (!fadeImage) co_return;
    fadeImage->gameObject()->SetActive(true);
    float start = fadeImage->color.a;
    float elapsed = 0;
    while (elapsed < fadeDuration) {
        elapsed += engine::Time::deltaTime;
        float t = engine::Mathf::Clamp01(elapsed / fadeDuration);
        fadeImage->color = engine::Color(0, 0, 0, start + (targetAlpha - start) * t);
        co_await engine::NextFrame{};
    }
    fadeImage->color = engine::Color(0, 0, 0, targetAlpha);
    // The image is switched off once fully transparent; the exact comparison works because callers
    // pass a literal 0.
    if (targetAlpha == 0) fadeImage->gameObject()->SetActive(false);
}

void GameManager::ResetAnomaly() {
    if (currentAnomaly) {
        currentAnomaly->Deactivate();
        currentAnomaly = nullptr;
    }
    for (AnomalyTrigger* trigger : engine::FindObjectsOfType<AnomalyTrigger>())
        trigger->ResetTrigger();
    hasAnomaly = false;
}

void GameManager::ResetDoors() {
    for (Door2* door : engine::FindObjectsOfType<Door2>()) door->ResetDoor();
}

void GameManager::ResetInteractables() {
    for (auto* prop : engine::FindObjectsOfType<InteractableAnomalyBase>())
        prop->ResetInteractable();
}

void GameManager::RespawnPlayer() {
    if (!player || !playerSpawn) return;
    auto* cc = player->GetComponent<engine::CharacterController>();
    // Switched off while the transform is set directly, so the controller's own movement does not
    // compete with the teleport.
    if (cc) cc->SetEnabled(false);
    player->SetPosition(playerSpawn->position());
    player->SetRotation(playerSpawn->rotation());
    if (cc) cc->SetEnabled(true);
}

void GameManager::OnPlayerHit() {
    if (isWaitingForAd || !roundOpen_) return;
    --currentHp;
    UpdateUI();
    // With maxHp 2 the second hit in a round ends it like a wrong verdict; StartRound refills the
    // points.
    if (currentHp <= 0) {
        roundOpen_ = false;
        HandleWrong();
    }
}

void GameManager::OnHintRequested() {
    if (hintUsedThisRound || isTutorial) return;
    ShowRewardedAd([self = Ref<GameManager>(this)] {
        if (!self) return;
        // Marked here and not at the request, so the hint is spent only when the reward arrives.
        self->hintUsedThisRound = true;
        Log::Info(std::string("[힌트] ") + (self->hasAnomaly ? "뭔가 이상한 것 같습니다..."
                                                             : "별다른 이상은 없어 보입니다..."));
        self->UpdateUI();
    });
}

void GameManager::OnContinueWithAd() {
    if (!roundOpen_) return;
    ShowRewardedAd([self = Ref<GameManager>(this)] {
        if (!self) return;
        // Keeps StartRound from granting another life in this cycle. The floor is kept, unlike in
        // OnGiveUp.
        self->lifeUsedThisCycle = true;
        self->isWaitingForAd = false;
        --self->lives;
        if (self->continuePanel) self->continuePanel->SetActive(false);
        self->StartTransition();
    });
}

void GameManager::OnGiveUp() {
    if (!roundOpen_) return;
    isWaitingForAd = false;
    if (continuePanel) continuePanel->SetActive(false);
    roundOpen_ = false;
    // Giving up costs all progress, but adds no wrong count and skips the gate.
    ResetToZero();
    StartTransition();
}

void GameManager::ShowRewardedAd(std::function<void()> onRewarded) {
    Log::Info("[광고] 보상형 광고");
    if (onRewarded) onRewarded();
}

void GameManager::ShowInterstitialAd(std::function<void()> onComplete) {
    Log::Info("[광고] 전면 광고");
    if (onComplete) onComplete();
}

}  // namespace game
