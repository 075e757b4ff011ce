/*
 * Owns the game objects and drives behaviours through Awake, OnEnable, Start, the frame steps,
 * OnDisable and OnDestroy. Objects own their components, while the world keeps raw-pointer lists
 * beside them for fast passes. Update and LateUpdate run from cached lists that are rebuilt when
 * the dispatch version has moved, so code that changes who may receive steps has to call
 * DispatchChanged. Destruction has two stages: QueueDestroy only records the request, and
 * DestroyNow later sends the last steps and frees the memory.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/core/GameObject.h"

namespace engine {

World& World::Current() {
    return Engine::Current().world();
}

World::~World() {
    // With objects left, this reaches the scheduler through Engine::Current(), so the engine must
    // still be usable while its world is destroyed.
    DestroyEverything();
}

GameObject* World::CreateGameObject(std::string name) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    owned_.push_back(std::move(owned));
    objects_.push_back(go);
    // The transform is wired by hand, before anything else can be attached, so it is the first
    // component of every object.
    auto transform = std::make_unique<Transform>();
    go->transform_ = transform.get();
    transform->gameObject_ = go;
    components_.push_back(transform.get());
    go->components_.push_back(std::move(transform));
    return go;
}

void World::AttachComponent(GameObject* owner, std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = owner;
    owner->components_.push_back(std::move(component));
    components_.push_back(raw);
    auto* b = dynamic_cast<Behaviour*>(raw);
    if (!b) return;
    behaviours_.push_back(b);
    if (b->hasUpdate_) updaters_.push_back(b);
    if (b->hasLateUpdate_) lateUpdaters_.push_back(b);
    // During a scene build Awake waits for EndSceneBuild. Otherwise it runs at once on an active
    // object; on an inactive one it waits until RefreshActive switches the object on.
    if (building_)
        pendingAwake_.push_back(b);
    else if (owner->activeInHierarchy_)
        Activate(b);
}

void World::BeginSceneBuild() {
    building_ = true;
}

void World::EndSceneBuild() {
    // Cleared first, so a component that an Awake adds is activated at once instead of joining a
    // queue already taken.
    building_ = false;
    std::vector<Component*> awaking;
    awaking.swap(pendingAwake_);
    // Every Awake first, then every OnEnable, so instances exist before anything is enabled.
    for (Component* c : awaking) {
        // The cast is valid because AttachComponent queues only behaviours here.
        auto* b = static_cast<Behaviour*>(c);
        // Behaviours on inactive objects leave the queue without Awake; Activate sends it when
        // their object becomes active.
        if (b->removed_ || b->awoken_ || !b->gameObject()->activeInHierarchy_) continue;
        b->awoken_ = true;
        pendingStarts_.push_back(b);
        RunGuarded(b, "Awake", [b] { b->Awake(); });
    }
    for (Component* c : awaking) {
        auto* b = static_cast<Behaviour*>(c);
        // Tested afresh, because any Awake in the first pass may have disabled, deactivated or
        // destroyed this behaviour.
        if (b->awoken_ && !b->removed_ && b->enabled_ && b->gameObject()->activeInHierarchy_)
            EnableBehaviour(b);
    }
}

void World::Activate(Behaviour* b) {
    if (b->removed_ || !b->gameObject()->activeInHierarchy_) return;
    if (!b->awoken_) {
        // Set before the call, so an Awake that toggles its own object does not run a second time.
        // A disabled behaviour is queued for Start too and waits there until it is enabled.
        b->awoken_ = true;
        pendingStarts_.push_back(b);
        RunGuarded(b, "Awake", [b] { b->Awake(); });
    }
    if (b->enabled_ && !b->removed_ && b->gameObject()->activeInHierarchy_) EnableBehaviour(b);
}

void World::EnableBehaviour(Behaviour* b) {
    // Together with the test in Deactivate this keeps OnEnable and OnDisable strictly alternating,
    // however often either is requested. The flag changes before the step runs, so the step
    // already sees the new state.
    if (b->activeAndEnabled_) return;
    b->activeAndEnabled_ = true;
    DispatchChanged();
    RunGuarded(b, "OnEnable", [b] { b->OnEnable(); });
}

void World::Deactivate(Behaviour* b) {
    if (!b->activeAndEnabled_) return;
    b->activeAndEnabled_ = false;
    DispatchChanged();
    RunGuarded(b, "OnDisable", [b] { b->OnDisable(); });
}

void World::RefreshActive(GameObject* root) {
    // Set the flags of the whole subtree first, then send the steps, parents before children.
    std::vector<GameObject*> changed;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        Transform* parent = go->transform_->parent();
        // Parents leave the stack before their children, so the parent's flag is already the new
        // one.
        bool parentActive = !parent || parent->gameObject()->activeInHierarchy_;
        bool now = go->activeSelf_ && parentActive;
        // Objects below depend only on this flag, so an unchanged one ends the descent: under a
        // child that is switched off itself, activating the parent visits nothing.
        if (now == go->activeInHierarchy_) continue;
        go->activeInHierarchy_ = now;
        changed.push_back(go);
        const auto& children = go->transform_->children_;
        // Pushed in reverse, so the first child is popped first.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back((*it)->gameObject());
    }
    // While building only the flags change; EndSceneBuild sends the steps.
    if (building_) return;
    for (GameObject* go : changed) {
        // Reads the flag as it is now, since an earlier step in this loop may have switched the
        // object again.
        if (go->activeInHierarchy_)
            OnHierarchyActivated(go);
        else
            OnHierarchyDeactivated(go);
    }
}

void World::OnHierarchyActivated(GameObject* go) {
    // Index loop: a step may add components to this object.
    for (size_t i = 0; i < go->components_.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(go->components_[i].get())) Activate(b);
}

void World::OnHierarchyDeactivated(GameObject* go) {
    for (size_t i = 0; i < go->components_.size(); ++i) {
        if (auto* b = dynamic_cast<Behaviour*>(go->components_[i].get())) {
            Deactivate(b);
            // Deactivate leaves routines alone, so they are stopped here, including those of
            // behaviours that were not enabled.
            Engine::Current().routines().StopAll(b);
        }
    }
}

void World::RunPendingStarts() {
    // Starts queued during the pass wait for the next call, and indexing survives the list
    // growing. With three pending, the second disabled and the first adding a fourth, the first
    // and third start and the second and fourth remain.
    const size_t count = pendingStarts_.size();
    if (count == 0) return;
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = pendingStarts_[i];
        if (b->removed_ || b->started_ || !b->activeAndEnabled_) continue;
        // Set before the call, so a Start that throws is not repeated. It also makes the behaviour
        // eligible for the frame steps, hence the new dispatch version.
        b->started_ = true;
        DispatchChanged();
        RunGuarded(b, "Start", [b] { b->Start(); });
    }
    std::erase_if(pendingStarts_, [](Behaviour* b) { return b->started_ || b->removed_; });
}

bool World::Dispatched(const Behaviour* b) {
    return b->activeAndEnabled_ && b->started_ && !b->removed_;
}

template <void (Behaviour::*Step)()>
void World::RunDispatch(DispatchList& list, const std::vector<Behaviour*>& source,
                        const char* stepName) {
    // The source lists hold every behaviour with the step, active or not; filtering them only
    // after a change keeps an ordinary frame to a plain walk.
    if (list.version != dispatchVersion_) {
        list.version = dispatchVersion_;
        list.behaviours.clear();
        for (Behaviour* b : source)
            if (Dispatched(b)) list.behaviours.push_back(b);
    }
    // Behaviours added during the step wait for the next frame; one that a step before it
    // switched off or destroyed is skipped (the version moved on).
    const uint64_t version = list.version;
    // The cached list is rebuilt only at the top of this function, so the pointer holds while
    // steps run, provided no step starts the same dispatch again.
    Behaviour* const* behaviours = list.behaviours.data();
    const size_t count = list.behaviours.size();
    size_t i = 0;
    // One guard for the batch: a throwing behaviour ends only its own call.
    while (i < count) {
        try {
            for (; i < count; ++i) {
                Behaviour* b = behaviours[i];
                // The flags are read only once something has changed during this pass. That needs
                // the object still allocated, so a step must not run ProcessDestroys itself.
                if (dispatchVersion_ != version && !Dispatched(b)) continue;
                (b->*Step)();
            }
        } catch (...) {
            // The exception left the inner loop before its increment, so i still names the
            // thrower. If index 2 of 5 throws, it is logged and the walk goes on at 3; without the
            // increment below it would be called again.
            LogCurrentException(behaviours[i], stepName);
            ++i;
        }
    }
}

void World::RunUpdate() {
    RunDispatch<&Behaviour::Update>(updateList_, updaters_, "Update");
}

void World::RunLateUpdate() {
    RunDispatch<&Behaviour::LateUpdate>(lateUpdateList_, lateUpdaters_, "LateUpdate");
}

void World::SendApplicationPause(bool paused) {
    // The count is fixed up front, so behaviours added by a handler are not told. Unlike the frame
    // steps, this does not require Start to have run.
    for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->activeAndEnabled_ && !b->removed_)
            RunGuarded(b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
    }
}

void World::QueueDestroy(GameObject* object) {
    DispatchChanged();
    std::vector<GameObject*> subtree;
    CollectForDestroy(object, subtree);
    // The whole subtree is marked at once, so its behaviours get no more frame steps, although the
    // objects stay allocated until DestroyNow. Only the top object is queued, because the subtree
    // is collected again then.
    for (GameObject* go : subtree) {
        go->lifeToken()->destroyRequested = true;
        for (auto& c : go->components_) {
            c->lifeToken()->destroyRequested = true;
            c->removed_ = true;
        }
    }
    destroyObjects_.push_back(object);
}

void World::QueueDestroy(Component* component) {
    // The object keeps a raw pointer to its transform, which would dangle if the transform went
    // alone.
    ENGINE_ASSERT(dynamic_cast<Transform*>(component) == nullptr,
                  "destroy the object, not its transform");
    DispatchChanged();
    destroyComponents_.push_back(component);
}

void World::CollectForDestroy(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* child : go->transform_->children_) CollectForDestroy(child->gameObject(), out);
}

void World::MarkDontDestroyOnLoad(GameObject* object) {
    // Marks the root, because UnloadScene looks only at roots; calling this on a child therefore
    // keeps its whole tree.
    object->transform_->root()->gameObject()->dontDestroyOnLoad_ = true;
}

void World::ProcessDestroys() {
    if (destroyObjects_.empty() && destroyComponents_.empty()) return;
    std::vector<GameObject*> objects;
    // Taken into locals, so a destroy requested from OnDisable or OnDestroy waits for the next
    // call.
    objects.swap(destroyObjects_);
    std::vector<Component*> components;
    components.swap(destroyComponents_);
    DestroyNow(std::move(objects), std::move(components));
}

void World::DestroyNow(std::vector<GameObject*> roots, std::vector<Component*> components) {
    std::vector<GameObject*> all;
    for (GameObject* root : roots) CollectForDestroy(root, all);
    // Last steps first, while every object still exists.
    for (GameObject* go : all) {
        go->deleting_ = true;
        go->lifeToken()->destroyRequested = true;
        for (auto& c : go->components_) {
            c->lifeToken()->destroyRequested = true;
            c->removed_ = true;
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                Deactivate(b);
                RoutineScheduler::MarkForStop(b);
                // A behaviour that never had Awake gets no OnDestroy either.
                if (b->awoken_) RunGuarded(b, "OnDestroy", [b] { b->OnDestroy(); });
            }
        }
    }
    for (Component* c : components) {
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            Deactivate(b);
            RoutineScheduler::MarkForStop(b);
            if (b->awoken_) RunGuarded(b, "OnDestroy", [b] { b->OnDestroy(); });
        }
    }
    // Stopped routines' frames go before their owners.
    Engine::Current().routines().StopMarked();
    Engine::Current().routines().Collect();

    DispatchChanged();
    // These passes read flags through raw pointers, so they must come before the objects are freed
    // at the end.
    auto removed = [](auto* c) { return c->removed_; };
    std::erase_if(components_, removed);
    std::erase_if(behaviours_, removed);
    std::erase_if(updaters_, removed);
    std::erase_if(lateUpdaters_, removed);
    std::erase_if(pendingStarts_, removed);
    std::erase_if(pendingAwake_, removed);
    std::erase_if(objects_, [](GameObject* go) { return go->deleting_; });

    for (Component* c : components) {
        auto& list = c->gameObject_->components_;
        std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    for (GameObject* root : roots) {
        Transform* parent = root->transform_->parent_;
        // A surviving parent must forget the child before it is freed; a parent that is going too
        // needs no update.
        if (parent && !parent->gameObject()->deleting_) {
            std::erase(parent->children_, root->transform_);
            root->transform_->parent_ = nullptr;
        }
    }
    // Frees the objects and, through their component lists, the components they still own.
    std::erase_if(owned_, [](const std::unique_ptr<GameObject>& go) { return go->deleting_; });
}

void World::UnloadScene() {
    std::vector<GameObject*> roots;
    // Only roots are gathered, since DestroyNow collects what lies below them.
    for (GameObject* go : objects_)
        if (!go->transform_->parent_ && !go->dontDestroyOnLoad_) roots.push_back(go);
    auto pendingComponents = std::move(destroyComponents_);
    destroyComponents_.clear();
    std::erase_if(destroyObjects_, [](GameObject* go) { return !go->dontDestroyOnLoad_; });
    DestroyNow(std::move(roots), std::move(pendingComponents));
}

void World::DestroyEverything() {
    std::vector<GameObject*> roots;
    // Ignores dontDestroyOnLoad_, so persistent objects go as well. The queues can be cleared
    // because these roots cover everything in them.
    for (GameObject* go : objects_)
        if (!go->transform_->parent_) roots.push_back(go);
    destroyObjects_.clear();
    destroyComponents_.clear();
    if (!roots.empty()) DestroyNow(std::move(roots), {});
}

}  // namespace engine
