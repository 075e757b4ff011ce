/*
 * Changes scene through two nested routines: LoadAfterResume covers the screen and then waits on
 * LoadSceneSafely. The outer handle therefore runs until the inner routine ends, which is what
 * StartGame tests.
 */
#include "Resource/Scripts/UI/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"

namespace game {

void UIManager::StartGame() {
    if (loading_.IsRunning()) return;
    loading_ = StartRoutine(LoadAfterResume());
}

engine::Routine UIManager::LoadAfterResume() {
    if (blackOverlay) blackOverlay->gameObject()->SetActive(true);
    co_await engine::NextFrame{};
    co_await engine::WaitForSecondsRealtime{1.0f};
    co_await StartRoutine(LoadSceneSafely("GameScene"));
}

engine::Routine UIManager::LoadSceneSafely(std::string stageName) {
    engine::Resources::UnloadUnusedAssets();
    engine::GC::Collect();
    co_await engine::WaitForSeconds{0.5f};
    std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(stageName);
    // An unknown scene has been logged by the engine; the current scene stays.
    if (!load) co_return;
    // Holds the switch back while the scene loads; the loop takes 0.9 as loaded, and only after
    // one more second is activation allowed.
    load->allowSceneActivation = false;
    while (load->progress < 0.9f) co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{1.0f};
    load->allowSceneActivation = true;
}

}  // namespace game
