#pragma once

#include <optional>
#include <string>

#include "engine/consent/ConsentError.h"
#include "engine/core/Behaviour.h"

namespace game {

// Runs the consent step by itself, once per run of the game: updates the consent information
// and shows the consent form when it is required. Starts no advertising. The first runner stays
// across scene loads; one created after a finished run destroys its object.
class ConsentManager : public engine::Behaviour {
public:
    // 디버그 설정 (빌드 시 체크 해제)
    bool useDebugMode = true;
    std::string testDeviceId = "";

    // Whether a consent run has finished in this run of the game (the current engine).
    static bool hasRunConsent();

    void Awake() override;
    void Start() override;

    // Editor commands: "테스트 기기 ID 확인", "동의 설정 재설정".
    void ShowTestDeviceId();
    void ResetConsent();

private:
    void RequestConsentInfoUpdate();
    void OnConsentInfoUpdated(std::optional<engine::ConsentError> consentError);
    void OnConsentFormDismissed(std::optional<engine::ConsentError> formError);
    void OnConsentComplete();
};

}  // namespace game
