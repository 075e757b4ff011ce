#include "engine/core/ProcessSettings.h"

#include <vector>

namespace engine {

namespace {

struct Entry {
    ProcessSettings::Lifetime lifetime;
    ProcessSettings::Reset reset;
};

// A function-local list: registrations run during static initialisation, in any order.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

bool ProcessSettings::Register(Lifetime lifetime, Reset reset) {
    Entries().push_back(Entry{lifetime, reset});
    return true;
}

void ProcessSettings::ResetAll() {
    for (const Entry& entry : Entries()) entry.reset();
}

void ProcessSettings::ResetSceneSettings() {
    for (const Entry& entry : Entries())
        if (entry.lifetime == Lifetime::Scene) entry.reset();
}

}  // namespace engine
