#pragma once

#include <functional>

namespace engine {

// Asset caches register what to drop when asked to release assets that no scene references.
class Resources {
public:
    static void UnloadUnusedAssets();
    static void AddUnloadHook(std::function<void()> hook);
};

// No garbage collector exists in C++: Collect asks pooled caches to give their memory back.
class GC {
public:
    static void Collect();
    static void AddCollectHook(std::function<void()> hook);
};

}  // namespace engine
