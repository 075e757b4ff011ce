/*
 * Stages the scare along one of two paths: the director's timeline with a timed cleanup, or a
 * coroutine that does the glide, scream and hiding itself. Both paths end by hiding the figure and
 * clearing isActive directly, without calling Deactivate.
 */
#include "Resource/Scripts/Impact/Anomaly/ImpactAnomaly_JumpScare.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace game {

void ImpactAnomaly_JumpScare::OnActivate() {
    if (npcObject) npcObject->SetActive(true);
    if (!director || useTimelineFallback) {
        StartRoutine(FallbackJumpScare());
        return;
    }
    // Rewinds first, so a repeated activation plays from the beginning.
    director->SetTime(0);
    director->Play();
    StartRoutine(CleanupAfter(static_cast<float>(director->duration())));
}

void ImpactAnomaly_JumpScare::OnDeactivate() {
    if (director) director->Stop();
    if (npcObject) npcObject->SetActive(false);
}

engine::Routine ImpactAnomaly_JumpScare::CleanupAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (npcObject) npcObject->SetActive(false);
    isActive = false;
}

engine::Routine ImpactAnomaly_JumpScare::FallbackJumpScare() {
    engine::Ref<engine::Transform> player;
    if (engine::GameObject* tagged = engine::GameObject::FindWithTag("Player"))
        player = tagged->transform();
    // Without a figure or a player the glide is skipped and the scream follows at once.
    if (npcObject && player) {
        float elapsed = 0;
        const engine::Vector3 start = npcObject->transform()->position();
        while (elapsed < kGlideSeconds) {
            elapsed += engine::Time::deltaTime;
            // Read afresh every step, so the figure homes in on a moving player.
            engine::Vector3 target = player->position();
            // At 0.75 of 1.5 seconds t is 0.5, halfway between the start and the player's present
            // position. The clamp keeps a last frame that overshoots, say to 1.52, at 1, exactly
            // on the player.
            float t = engine::Mathf::Clamp01(elapsed / kGlideSeconds);
            npcObject->transform()->SetPosition(start + (target - start) * t);
            co_await engine::NextFrame{};
        }
    }
    if (screamSource && screamClip) screamSource->PlayOneShot(screamClip, 1);
    co_await engine::WaitForSeconds{kHideAfterScreamSeconds};
    if (npcObject) npcObject->SetActive(false);
    isActive = false;
}

}  // namespace game
