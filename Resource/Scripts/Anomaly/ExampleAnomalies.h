#pragma once

// Four ready-made anomalies that a scene can put into the round controller's pools.

#include <memory>
#include <string>
#include <vector>

#include "Resource/Scripts/Anomaly/AnomalyBase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Light.h"
#include "engine/render/TextMesh.h"

namespace game {

// Changes a sign's text, and its colour when asked.
class SignTextAnomaly : public AnomalyBase {
public:
    // "표지판 텍스트"
    engine::Ref<engine::TextMesh> signText;
    std::string normalText = "Tovrinde";
    std::string anomalyText = "Tovrande";  // one letter off
    // "색상 변화 (선택)"
    bool changeColor = false;
    engine::Color anomalyColor{1, 0, 0, 1};
    engine::Color originalColor{0, 0, 0, 0};  // read at the start step

    void Start() override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};

// Switches a set of lights on and off at random short intervals.
class FlickerLightAnomaly : public AnomalyBase {
public:
    std::vector<engine::Ref<engine::Light>> lights;  // entries may be empty
    float flickerMinInterval = 0.05f;                // seconds of game time
    float flickerMaxInterval = 0.3f;
    std::vector<float> originalIntensities;  // read at the start step, one per entry
    bool flickering = false;

    void Start() override;

protected:
    void OnActivate() override;
    // Every light on again at its start intensity, whatever the last switching left.
    void OnDeactivate() override;

private:
    engine::Routine FlickerRoutine();
};

// Shows a character that is normally hidden.
class NpcAppearAnomaly : public AnomalyBase {
public:
    // "NPC 오브젝트 (평소엔 비활성)"
    engine::Ref<engine::GameObject> npcObject;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};

// Replaces the clip an audio source plays, and restarts the normal clip afterwards.
class AudioAnomaly : public AnomalyBase {
public:
    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<engine::AudioClip> anomalyClip;
    std::shared_ptr<engine::AudioClip> originalClip;  // held at the last activation

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    // The source held no clip at the last activation: the deactivation then leaves it silent
    // rather than playing the anomaly clip on over every later floor.
    bool sourceWasEmpty_ = false;
};

}  // namespace game
