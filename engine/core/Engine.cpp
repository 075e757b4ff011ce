/*
 * Runs the frame loop and the scene switches over the systems, world and routines the engine owns.
 * Construction publishes the global pointer that Current returns and resets process-wide state.
 * Scene requests made during a frame are only recorded; EndOfFrame acts on them after the queued
 * destroys, when no update phase is running. That path and LoadSceneNow both end in SwitchScene.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/ProcessSettings.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
Engine* current = nullptr;
}

Engine::Engine() : world_(std::make_unique<World>()) {
    ENGINE_ASSERT(current == nullptr, "one engine at a time");
    current = this;
    Time::Reset();
    ProcessSettings::ResetAll();
    MainThread::Clear();
}

Engine::~Engine() {
    // Objects go first, while the systems they unregister from still exist.
    world_->DestroyEverything();
    routines_.Collect();
    world_.reset();
    systems_.clear();
    MainThread::Clear();
    // Cleared after the teardown above, so code run by those steps can still call Current().
    current = nullptr;
}

Engine& Engine::Current() {
    ENGINE_ASSERT(current, "no engine exists");
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

void Engine::AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system) {
    int order = system->order();
    // Inserting before the first higher order keeps the list sorted and ties in attach order: with
    // orders 0 and 10 present, a new 0 goes between them.
    auto pos = std::find_if(systems_.begin(), systems_.end(),
                            [order](const SystemEntry& e) { return e.system->order() > order; });
    systems_.insert(pos, SystemEntry{type, std::move(system)});
}

EngineSystem* Engine::FindSystem(std::type_index type) const {
    for (const auto& e : systems_)
        if (e.type == type) return e.system.get();
    return nullptr;
}

void Engine::Frame(double realFrameSeconds) {
    Time::Advance(realFrameSeconds);
    // Index loops: a phase may attach a new system.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->ReadInput();
    MainThread::RunPending();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->StepPhysics();
    world_->RunPendingStarts();
    world_->RunUpdate();
    routines_.RunDue();
    world_->RunLateUpdate();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->Present();
    EndOfFrame();
}

void Engine::SendApplicationPause(bool paused) {
    world_->SendApplicationPause(paused);
}

void Engine::EndOfFrame() {
    world_->ProcessDestroys();
    routines_.Collect();
    if (pendingAsync_) {
        // The local copy keeps the operation alive once pendingAsync_ is reset. The reset comes
        // before SwitchScene so that a load requested by the new scene's own build isn't erased.
        auto op = pendingAsync_;
        // Nothing is built ahead of activation: progress jumps to 0.9 at the first frame end, and
        // the builder runs only in SwitchScene.
        if (op->progress < 0.9f) op->progress = 0.9f;
        if (op->allowSceneActivation) {
            pendingAsync_.reset();
            SwitchScene(op->sceneName_);
            op->progress = 1.0f;
            op->isDone = true;
        }
    }
    // Checked after the async switch, so a plain load requested while that scene was being built
    // takes effect in this same call.
    if (!pendingScene_.empty()) {
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        SwitchScene(name);
    }
}

bool Engine::LoadSceneNow(std::string_view name) {
    if (!SceneManager::Find(name)) {
        SceneManager::LogUnknownScene(name);
        return false;
    }
    // Requests already pending are left alone, so one of them can still replace this scene at the
    // end of the frame.
    SwitchScene(std::string(name));
    return true;
}

void Engine::SwitchScene(const std::string& name) {
    const SceneManager::Builder* builder = SceneManager::Find(name);
    // An unknown name returns before anything is torn down, so the current scene stays.
    if (!builder) return;
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->OnSceneUnloading();
    world_->UnloadScene();
    routines_.Collect();
    ProcessSettings::ResetSceneSettings();
    activeScene_ = name;
    world_->BeginSceneBuild();
    // An exception from the builder is logged and swallowed here, so EndSceneBuild still runs.
    RunGuarded(nullptr, "scene build", *builder);
    world_->EndSceneBuild();
}

// The latest request wins: each kind of request drops a pending one of the other kind. An async
// operation dropped this way never becomes done.
void Engine::RequestSceneLoad(std::string name) {
    pendingAsync_.reset();
    pendingScene_ = std::move(name);
}

std::shared_ptr<AsyncOperation> Engine::RequestSceneLoadAsync(std::string name) {
    pendingScene_.clear();
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = std::move(name);
    pendingAsync_ = op;
    return op;
}

}  // namespace engine
