/*
 * Builds a small round scene for tests, with anomalies that can be inspected afterwards. Build
 * creates the objects, wires them into the game manager and keeps the same anomaly pointers in its
 * own lists, so a test can drive the manager and read the effect from the anomalies. The pointers
 * are plain and nothing here deletes the objects, so they must not be used once the engine has
 * destroyed them.
 */
#pragma once

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "Resource/Scripts/Anomaly/AnomalyBase.h"
#include "Resource/Scripts/System/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

// An anomaly that records its hooks and what the corridor looked like when they ran.
class TestAnomaly : public game::AnomalyBase {
public:
    int activations = 0;
    int deactivations = 0;
    // Stays -1 if no deactivation ran, or if there was no manager or fade image then.
    float fadeAlphaAtDeactivate = -1;
    bool flagsClearedAtDeactivate = false;

protected:
    void OnActivate() override { ++activations; }
    void OnDeactivate() override {
        ++deactivations;
        // Read inside the hook, so it shows whether the flags were cleared before the hook ran.
        // Each deactivation overwrites it.
        flagsClearedAtDeactivate = !isActive && !isArmed;
        if (auto gm = game::GameManager::Instance(); gm && gm->fadeImage)
            fadeAlphaAtDeactivate = gm->fadeImage->color.a;
    }
};

// A corridor without physics or screens: the round controller, its floor sign, an optional
// fade image and two pools of test anomalies.
struct RoundScene {
    game::GameManager* gm = nullptr;
    engine::TextMesh* sign = nullptr;
    engine::Image* fade = nullptr;
    std::vector<TestAnomaly*> subtle;
    std::vector<TestAnomaly*> impact;

    static RoundScene Build(int subtleCount, int impactCount, bool withFade = true) {
        RoundScene s;
        s.sign = engine::GameObject::Create("FloorSign")->AddComponent<engine::TextMesh>();
        if (withFade) {
            engine::GameObject* fadeObject = engine::GameObject::Create("Fade");
            s.fade = fadeObject->AddComponent<engine::Image>();
            s.fade->color = engine::Color(0, 0, 0, 0);
            fadeObject->SetActive(false);
        }
        // The manager's fields are filled in after AddComponent returns, so code that runs while
        // it is being added can't see them yet.
        s.gm = engine::GameObject::Create("GameManager")->AddComponent<game::GameManager>();
        s.gm->floorNumberText = s.sign;
        // Null when withFade is false.
        s.gm->fadeImage = s.fade;
        for (int i = 0; i < subtleCount; ++i) {
            auto* a = engine::GameObject::Create("Subtle" + std::to_string(i))
                          ->AddComponent<TestAnomaly>();
            s.subtle.push_back(a);
            s.gm->subtlePool.push_back(a);
        }
        for (int i = 0; i < impactCount; ++i) {
            auto* a = engine::GameObject::Create("Impact" + std::to_string(i))
                          ->AddComponent<TestAnomaly>();
            s.impact.push_back(a);
            s.gm->impactPool.push_back(a);
        }
        return s;
    }
};
