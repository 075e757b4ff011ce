#include "scenes/Scenes.h"

#include "engine/core/SceneManager.h"

namespace scenes {

void RegisterScenes() {
    using engine::SceneManager;
    // Every scene starts from the default render settings (the engine puts them back), then sets
    // its own.
    SceneManager::RegisterScene("MainMenu", BuildMainMenu);
    SceneManager::RegisterScene("GameScene", BuildGameScene);
    SceneManager::RegisterScene("EndingScene", BuildEndingScene);
}

}  // namespace scenes
