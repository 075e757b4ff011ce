#pragma once

#include <string>
#include <vector>

#include "Resource/Scripts/System/IInteractable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

// The one on-screen prompt: every frame finds the nearest usable object in reach of the player
// and, when it changes, fades the prompt in with its label and description, or out.
class InteractionManager : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> player;  // required
    float detectionRadius = 2.5f;
    engine::LayerMask interactableLayer;         // empty: nothing is ever found
    engine::Ref<engine::GameObject> interactUI;  // required
    engine::Ref<engine::Text> interactLabel;  // tested only: the label goes to the button's caption
    engine::Ref<engine::Text> interactDesc;
    engine::Ref<engine::Button> interactButton;
    float fadeDuration = 0.2f;

    static engine::Ref<InteractionManager> Instance() { return instance_; }

    void ShowUI(const std::string& label, const std::string& desc);
    void HideUI();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // A target is kept with a reference to its component, so a destroyed one is never used.
    struct Target {
        IInteractable* interactable = nullptr;
        engine::Ref<engine::Component> component;
        bool operator==(const Target& o) const {
            return interactable == o.interactable && component == o.component;
        }
    };

    void OnInteractButtonPressed();
    void DetectNearest();
    void FadeTo(float targetAlpha);
    engine::Routine FadeRoutine(float targetAlpha);
    void SetCanvasGroup(float alpha);

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::RoutineHandle fadeRoutine;
    Target currentTarget;
    Target lastTarget;
    std::vector<engine::Collider*> nearby;  // the last detection's colliders

    static inline engine::Ref<InteractionManager> instance_;
};

}  // namespace game
