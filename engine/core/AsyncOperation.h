#pragma once

#include <string>

namespace engine {

// A scene load in the background. With allowSceneActivation false, progress stops at 0.9 once
// the scene is built; once allowed, the scene replaces the current one at the end of that frame.
class AsyncOperation {
public:
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;

    const std::string& sceneName() const { return sceneName_; }

private:
    friend class Engine;
    std::string sceneName_;
};

}  // namespace engine
