#pragma once

#include "Resource/Scripts/System/InteractionManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

// The interaction prompt with instant fades and no search target in reach, so a test sees
// exactly what an object hands it through ShowUI and HideUI. Build it inside a fixture scene.
struct PromptUnderTest {
    game::InteractionManager* manager = nullptr;
    engine::Text* caption = nullptr;
    engine::Text* desc = nullptr;

    static PromptUnderTest Build() {
        PromptUnderTest p;
        engine::GameObject* ui = engine::GameObject::Create("Prompt");
        engine::GameObject* buttonObject = engine::GameObject::Create("Button", ui->transform());
        auto* button = buttonObject->AddComponent<engine::Button>();
        p.caption = engine::GameObject::Create("Caption", buttonObject->transform())
                        ->AddComponent<engine::Text>();
        p.desc = engine::GameObject::Create("Desc", ui->transform())->AddComponent<engine::Text>();
        p.manager =
            engine::GameObject::Create("Interaction")->AddComponent<game::InteractionManager>();
        p.manager->player = engine::GameObject::Create("Player")->transform();
        p.manager->interactUI = ui;
        p.manager->interactButton = button;
        p.manager->interactLabel = p.caption;
        p.manager->interactDesc = p.desc;
        p.manager->fadeDuration = 0;
        return p;
    }
    float alpha() const { return manager->interactUI->GetComponent<engine::CanvasGroup>()->alpha; }
};
