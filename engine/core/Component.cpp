/*
 * Answers name, tag and transform from the owning GameObject, and starts a component's removal.
 * The owner pointer is null while the component is being constructed, so these calls can't be used
 * in a constructor.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform* Component::transform() const {
    return gameObject_->transform();
}

const std::string& Component::name() const {
    return gameObject_->name();
}

const std::string& Component::tag() const {
    return gameObject_->tag();
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

std::string Component::ClassName() const {
    // Keyed by the dynamic type, so each class is demangled once.
    static std::unordered_map<std::type_index, std::string> cache;
    const std::type_info& type = typeid(*this);
    auto it = cache.find(type);
    if (it != cache.end()) return it->second;
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> out(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && out ? out.get() : type.name();
    auto colon = full.rfind("::");
    std::string shortName = colon == std::string::npos ? full : full.substr(colon + 2);
    return cache.emplace(type, shortName).first->second;
}

std::string Component::ToString() const {
    return name() + " (" + ClassName() + ")";
}

void Component::RequestDestroy() {
    // Both marks are set before queueing, so lookups skip the component from this call on.
    lifeToken()->destroyRequested = true;
    removed_ = true;
    World::Current().QueueDestroy(this);
}

}  // namespace engine
