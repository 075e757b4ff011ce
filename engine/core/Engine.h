#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace engine {

// The running game: its objects, routines, systems and scenes, and the frame loop over them.
// One engine exists at a time; a test makes a fresh one for each case.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    World& world() { return *world_; }
    RoutineScheduler& routines() { return routines_; }

    // Builds a registered scene at once, replacing the current one. False for an unknown name.
    bool LoadSceneNow(std::string_view name);
    const std::string& activeSceneName() const { return activeScene_; }

    // One frame of the given real length:
    // input, main-loop queue, physics and triggers, Start, Update, routines, LateUpdate,
    // render/UI/audio, end of frame (destroys, then a pending scene switch).
    void Frame(double realFrameSeconds);
    void SendApplicationPause(bool paused);

    template <class T>
    T& GetOrAddSystem();
    template <class T>
    T* FindSystem() const;

    // Where SingleInstance<T> keeps its object; empty until one is kept.
    std::any& singleInstanceSlot(std::type_index type) { return singleInstances_[type]; }

    // Used by SceneManager.
    void RequestSceneLoad(std::string name);
    std::shared_ptr<AsyncOperation> RequestSceneLoadAsync(std::string name);

private:
    void AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system);
    EngineSystem* FindSystem(std::type_index type) const;
    void EndOfFrame();
    void SwitchScene(const std::string& name);

    // Declared first so it is destroyed last: routines outlive nothing they reference.
    RoutineScheduler routines_;
    std::unique_ptr<World> world_;
    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<EngineSystem> system;
    };
    std::vector<SystemEntry> systems_;
    std::unordered_map<std::type_index, std::any> singleInstances_;
    std::string activeScene_;
    std::string pendingScene_;
    std::shared_ptr<AsyncOperation> pendingAsync_;
};

template <class T>
T& Engine::GetOrAddSystem() {
    if (EngineSystem* s = FindSystem(typeid(T))) return static_cast<T&>(*s);
    auto system = std::make_unique<T>();
    T& ref = *system;
    AddSystem(typeid(T), std::move(system));
    return ref;
}

template <class T>
T* Engine::FindSystem() const {
    return static_cast<T*>(FindSystem(typeid(T)));
}

}  // namespace engine
