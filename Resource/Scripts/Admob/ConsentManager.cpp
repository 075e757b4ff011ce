#include "Resource/Scripts/Admob/ConsentManager.h"

#include <functional>

#include "engine/consent/ConsentForm.h"
#include "engine/consent/ConsentInformation.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Ref.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/SystemInfo.h"

namespace game {

using engine::Log;

namespace {

// Consent reports come from the stand-in's worker; each is handled on the main loop, and only
// while the runner still exists.
std::function<void(std::optional<engine::ConsentError>)> OnMainLoop(
    ConsentManager* runner, void (ConsentManager::*handler)(std::optional<engine::ConsentError>)) {
    engine::Ref<ConsentManager> self(runner);
    return [self, handler](std::optional<engine::ConsentError> error) {
        engine::MainThread::Post([self, handler, error] {
            if (self) (self.Get()->*handler)(error);
        });
    };
}

}  // namespace

// The manager that finished the consent step is kept by the engine, so the step runs once per
// run of the game (each test's engine starts without one), even after that manager is gone.
bool ConsentManager::hasRunConsent() {
    return engine::SingleInstance<ConsentManager>::Get().IsSet();
}

void ConsentManager::Awake() {
    DontDestroyOnLoad(gameObject());
    if (hasRunConsent()) Destroy(gameObject());
}

void ConsentManager::Start() {
    RequestConsentInfoUpdate();
}

void ConsentManager::RequestConsentInfoUpdate() {
    engine::ConsentRequestParameters parameters;
    if (useDebugMode)
        parameters.debugSettings =
            engine::ConsentDebugSettings{engine::DebugGeography::EEA, {testDeviceId}};
    engine::ConsentInformation::Update(parameters,
                                       OnMainLoop(this, &ConsentManager::OnConsentInfoUpdated));
}

void ConsentManager::OnConsentInfoUpdated(std::optional<engine::ConsentError> consentError) {
    if (consentError) {
        Log::Error(engine::Format("동의 정보 업데이트 실패: {0}", consentError->ToString()));
        OnConsentComplete();
        return;
    }
    Log::Info(engine::Format("동의 상태: {0}",
                             engine::ConsentStatusName(engine::ConsentInformation::status())));
    engine::ConsentForm::LoadAndShowIfRequired(
        OnMainLoop(this, &ConsentManager::OnConsentFormDismissed));
}

void ConsentManager::OnConsentFormDismissed(std::optional<engine::ConsentError> formError) {
    if (formError) Log::Error(engine::Format("동의 폼 표시 실패: {0}", formError->ToString()));
    OnConsentComplete();
}

void ConsentManager::OnConsentComplete() {
    Log::Info("CMP 처리 완료 - 동의 상태 저장됨");
    engine::SingleInstance<ConsentManager>::Keep(this);
}

void ConsentManager::ShowTestDeviceId() {
    Log::Info("현재 기기의 테스트 ID: " + engine::SystemInfo::deviceUniqueIdentifier());
    Log::Info("UMP 테스트 기기 ID: 콘솔 로그에서 확인하세요");
}

void ConsentManager::ResetConsent() {
    if (!engine::ConsentInformation::Reset()) return;  // the stand-in said why
    Log::Info("동의 설정이 재설정되었습니다. 게임을 재시작하세요.");
}

}  // namespace game
