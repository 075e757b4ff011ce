/*
 * Keeps a name-to-builder table of scenes and passes load requests for known names to the running
 * engine. Names are checked here first, so an unregistered one ends in a single logged error and
 * never reaches the engine. The builders are not run here; whoever needs one gets it through Find.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
std::map<std::string, SceneManager::Builder, std::less<>>& Registry() {
    // A function-local static is built on first use, so scenes can be registered during static
    // initialisation of other files. The transparent std::less<> lets Find search by string_view
    // without making a string.
    static std::map<std::string, SceneManager::Builder, std::less<>> scenes;
    return scenes;
}
}  // namespace

void SceneManager::RegisterScene(std::string name, Builder builder) {
    // Registering a name again replaces its builder.
    Registry()[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) {
    return Find(name) != nullptr;
}

std::vector<std::string> SceneManager::SceneNames() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Registry()) names.push_back(name);
    return names;
}

const SceneManager::Builder* SceneManager::Find(std::string_view name) {
    auto it = Registry().find(name);
    // Map nodes stay put, so the pointer survives later registrations of other scenes.
    return it == Registry().end() ? nullptr : &it->second;
}

void SceneManager::LoadScene(std::string_view name) {
    if (!HasScene(name)) return LogUnknownScene(name);
    Engine::Current().RequestSceneLoad(std::string(name));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    if (!HasScene(name)) {
        LogUnknownScene(name);
        return nullptr;
    }
    return Engine::Current().RequestSceneLoadAsync(std::string(name));
}

void SceneManager::LogUnknownScene(std::string_view name) {
    Log::Error("Scene '" + std::string(name) +
               "' couldn't be loaded because it is not registered.");
}

Scene SceneManager::GetActiveScene() {
    return Scene{Engine::Current().activeSceneName()};
}

}  // namespace engine
