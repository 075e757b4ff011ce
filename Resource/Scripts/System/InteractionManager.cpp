/*
 * Looks around the player each frame, takes the nearest usable object as target and touches the
 * prompt only when that target changes. The button acts on currentTarget, which HideUI clears
 * along with the prompt. Fades in and out share one routine handle and one canvas group.
 */
#include "Resource/Scripts/System/InteractionManager.h"

#include <limits>

#include "Resource/Scripts/UI/PanelFade.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace game {

void InteractionManager::Awake() {
    instance_ = this;
}

void InteractionManager::Start() {
    canvasGroup = interactUI->GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = interactUI->AddComponent<engine::CanvasGroup>();
    if (interactButton) {
        interactButton->onClick.AddListener(
            [self = engine::Ref<InteractionManager>(this)] { self->OnInteractButtonPressed(); });
    }
    // Hidden at once, with no fade.
    SetCanvasGroup(0);
}

void InteractionManager::Update() {
    DetectNearest();
}

void InteractionManager::DetectNearest() {
    const engine::Vector3 center = player->position();
    // Into a kept list: this runs every frame.
    engine::Physics::OverlapSphereNonAlloc(center, detectionRadius, nearby,
                                           interactableLayer.value);
    Target best;
    float bestDistance = std::numeric_limits<float>::max();
    for (engine::Collider* collider : nearby) {
        auto* candidate = collider->gameObject()->GetComponent<IInteractable>();
        if (!candidate || !candidate->IsInteractable()) continue;
        // Measured to the object's origin, not its surface: a wide collider may touch the 2.5
        // sphere with its origin 4 away, and it still wins if nothing usable is nearer.
        float distance = engine::Vector3::Distance(center, collider->transform()->position());
        // Strictly less, so of two equally distant objects the first in the list is kept.
        if (distance < bestDistance) {
            best = {candidate, dynamic_cast<engine::Component*>(candidate)};
            bestDistance = distance;
        }
    }
    // Without this return the fade would restart every frame. It also means that the label is not
    // read again while the target stays the same.
    if (best == lastTarget) return;
    lastTarget = currentTarget = best;
    if (!best.interactable)
        HideUI();
    else
        ShowUI(best.interactable->GetLabel(), best.interactable->GetDescription());
}

void InteractionManager::ShowUI(const std::string& label, const std::string& desc) {
    if (interactLabel) {
        engine::Ref<engine::Text> caption = interactButton->caption();
        caption->text = label;
    }
    if (interactDesc) interactDesc->text = desc;
    FadeTo(1);
}

void InteractionManager::HideUI() {
    // With lastTarget cleared too, the next detection treats an object that is still usable as new
    // and shows its prompt again.
    currentTarget = lastTarget = Target{};
    FadeTo(0);
}

void InteractionManager::OnInteractButtonPressed() {
    if (currentTarget.interactable && currentTarget.component.TryGet())
        currentTarget.interactable->Interact();
}

void InteractionManager::FadeTo(float targetAlpha) {
    // Two fades running together would both write the same group's alpha.
    StopRoutine(fadeRoutine);
    fadeRoutine = StartRoutine(FadeRoutine(targetAlpha));
}

engine::Routine InteractionManager::FadeRoutine(float targetAlpha) {
    return FadePanel(canvasGroup, targetAlpha, fadeDuration, FadeClock::Game);
}

void InteractionManager::SetCanvasGroup(float alpha) {
    SetPanel(*canvasGroup, alpha);
}

}  // namespace game
