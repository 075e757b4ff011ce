#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class GameObject;

// Every object of the running game and the lifecycle steps that reach their behaviours.
class World {
public:
    World() = default;
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();

    GameObject* CreateGameObject(std::string name);
    void AttachComponent(GameObject* owner, std::unique_ptr<Component> component);

    // While a scene is built, Awake and OnEnable wait until the builder has set every field.
    void BeginSceneBuild();
    void EndSceneBuild();

    void RunPendingStarts();
    void RunUpdate();
    void RunLateUpdate();
    void SendApplicationPause(bool paused);
    // Deferred destroys, at the end of the frame.
    void ProcessDestroys();
    // Destroys at once every object not kept across scene loads.
    void UnloadScene();
    void DestroyEverything();

    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    void MarkDontDestroyOnLoad(GameObject* object);
    // Recomputes activeInHierarchy below object and sends Awake/OnEnable/OnDisable as it changes.
    void RefreshActive(GameObject* object);

    // Components on active objects (enabled or not), in creation order.
    const std::vector<Component*>& allComponents() const { return components_; }
    const std::vector<GameObject*>& allObjects() const { return objects_; }

private:
    void Activate(Behaviour* b);
    void Deactivate(Behaviour* b);
    void OnHierarchyActivated(GameObject* go);
    void OnHierarchyDeactivated(GameObject* go);
    void CollectForDestroy(GameObject* go, std::vector<GameObject*>& out);
    void DestroyNow(std::vector<GameObject*> objects, std::vector<Component*> components);
    void EnableBehaviour(Behaviour* b);
    // Whether a behaviour gets Update and LateUpdate now.
    static bool Dispatched(const Behaviour* b);
    // Something that decides Dispatched changed: the per-frame lists are filtered again.
    void DispatchChanged() { ++dispatchVersion_; }
    struct DispatchList;
    template <void (Behaviour::*Step)()>
    void RunDispatch(DispatchList& list, const std::vector<Behaviour*>& source,
                     const char* stepName);
    friend class Behaviour;

    // The behaviours of one step that Dispatched admits, filtered once per change rather than
    // once per call; a change in the middle of the step is still honoured.
    struct DispatchList {
        std::vector<Behaviour*> behaviours;
        uint64_t version = 0;
    };

    std::vector<std::unique_ptr<GameObject>> owned_;
    std::vector<GameObject*> objects_;
    std::vector<Component*> components_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Behaviour*> updaters_;
    std::vector<Behaviour*> lateUpdaters_;
    std::vector<Behaviour*> pendingStarts_;
    std::vector<Component*> pendingAwake_;
    std::vector<GameObject*> destroyObjects_;
    std::vector<Component*> destroyComponents_;
    DispatchList updateList_, lateUpdateList_;
    uint64_t dispatchVersion_ = 1;
    bool building_ = false;
};

}  // namespace engine
