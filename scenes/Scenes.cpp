#include "scenes/Scenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace scenes {

void RegisterScenes() {
    using engine::SceneManager;
    for (const char* name : {"MainMenu", "GameScene", "EndingScene"})
        SceneManager::RegisterScene(name, [name] { engine::GameObject::Create(name); });
}

}  // namespace scenes
