#pragma once

namespace engine {

// Told whenever a watched transform's world placement may have changed (its own or a parent's
// move), so a module keeps its own copy in step without polling every transform.
class TransformWatcher {
public:
    virtual void OnTransformChanged() = 0;

protected:
    ~TransformWatcher() = default;
};

}  // namespace engine
