/*
 * Activation checks its references, disables the player's controller and hands it to a coroutine
 * that turns the camera and later enables the controller again. The checks come first because only
 * the coroutine gives control back.
 */
#include "Resource/Scripts/Impact/Anomaly/ImpactAnomaly_ForceLook.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace game {

using engine::Quaternion;

void ImpactAnomaly_ForceLook::OnActivate() {
    if (!playerCamera) {
        if (engine::Camera* main = engine::Camera::main()) playerCamera = main->transform();
    }
    // A scene without its target or any camera must not take the player's control for good.
    if (!lookTarget) {
        engine::Log::Error(
            engine::Format("{0}: lookTarget이 없어 시선을 돌릴 수 없습니다", ToString()));
        return;
    }
    if (!playerCamera) {
        engine::Log::Error(engine::Format(
            "{0}: playerCamera도 메인 카메라도 없어 시선을 돌릴 수 없습니다", ToString()));
        return;
    }

    engine::Ref<FirstPersonController> ctrl;
    if (engine::GameObject* player = engine::GameObject::FindWithTag("Player"))
        ctrl = player->GetComponent<FirstPersonController>();
    if (ctrl) ctrl->SetEnabled(false);
    // Two locks would both write the camera rotation, so the earlier one is stopped; the new one
    // takes over returning control.
    if (lockRoutine != engine::RoutineHandle{}) StopRoutine(lockRoutine);
    lockRoutine = StartRoutine(ForceLookRoutine(ctrl));
}

engine::Routine ImpactAnomaly_ForceLook::ForceLookRoutine(engine::Ref<FirstPersonController> ctrl) {
    float elapsed = 0;
    const Quaternion startRotation = playerCamera->rotation();
    // Computed once, so the turn does not follow a target or camera that moves afterwards.
    const Quaternion targetRotation = Quaternion::LookRotation(
        lookTarget->position() - playerCamera->position(), engine::Vector3::up());
    for (;;) {
        // With lockDuration 2, half is 1 and an elapsed time of 0.25 gives a quarter of the turn.
        // With 0 the loop ends before the division by half.
        float half = lockDuration * 0.5f;
        if (!(elapsed < half)) break;
        elapsed += engine::Time::deltaTime;
        playerCamera->SetRotation(Quaternion::Lerp(startRotation, targetRotation,
                                                   engine::Mathf::Clamp01(elapsed / half)));
        co_await engine::NextFrame{};
    }
    co_await engine::WaitForSeconds{lockDuration * 0.5f};
    // The controller may have gone during the wait.
    if (ctrl) ctrl->SetEnabled(true);
    isActive = false;
}

}  // namespace game
