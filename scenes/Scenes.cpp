#include "scenes/Scenes.h"

#include "engine/core/SceneManager.h"
#include "engine/render/RenderSettings.h"

namespace scenes {

void RegisterScenes() {
    using engine::SceneManager;
    // Every scene starts from the default render settings, then sets its own.
    SceneManager::RegisterScene("MainMenu", [] {
        engine::RenderSettings::Reset();
        BuildMainMenu();
    });
    SceneManager::RegisterScene("GameScene", [] {
        engine::RenderSettings::Reset();
        BuildGameScene();
    });
    SceneManager::RegisterScene("EndingScene", [] {
        engine::RenderSettings::Reset();
        BuildEndingScene();
    });
}

}  // namespace scenes
