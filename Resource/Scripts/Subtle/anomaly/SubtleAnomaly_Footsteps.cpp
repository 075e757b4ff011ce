#include "Resource/Scripts/Subtle/anomaly/SubtleAnomaly_Footsteps.h"

#include "engine/core/Random.h"

namespace game {

void SubtleAnomaly_Footsteps::OnActivate() {
    StopRoutine(footstepRoutine);
    footstepRoutine = StartRoutine(PlayFootsteps());
}

void SubtleAnomaly_Footsteps::OnDeactivate() {
    StopRoutine(footstepRoutine);
    if (audioSource) audioSource->Stop();
}

engine::Routine SubtleAnomaly_Footsteps::PlayFootsteps() {
    for (;;) {
        // Tested every step: the walk goes on silently while either is missing.
        if (audioSource && footstepClip) audioSource->PlayOneShot(footstepClip, 1);
        float jitter = engine::Random::Range(-0.1f, 0.1f);
        co_await engine::WaitForSeconds{interval + jitter};
    }
}

}  // namespace game
