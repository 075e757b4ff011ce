#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

struct Scene {
    std::string name;
    bool IsValid() const { return !name.empty(); }
};

// Scenes are registered by name with a builder that creates their objects.
class SceneManager {
public:
    using Builder = std::function<void()>;

    static void RegisterScene(std::string name, Builder builder);
    static bool HasScene(std::string_view name);
    static std::vector<std::string> SceneNames();

    // Replaces the current scene at the end of the frame. An unknown name logs an error.
    static void LoadScene(std::string_view name);
    // Returns nullptr (and logs an error) for an unknown name.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static Scene GetActiveScene();

    // The builder registered under name, or nullptr.
    static const Builder* Find(std::string_view name);
    // The one error line for a name that no scene is registered under.
    static void LogUnknownScene(std::string_view name);
};

}  // namespace engine
