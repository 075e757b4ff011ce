/*
 * Builds the device identifier once, on the first call, and returns copies of it afterwards.
 */
#include "engine/core/SystemInfo.h"

#include <cstdio>
#include <fstream>
#include <functional>

namespace engine {

std::string SystemInfo::deviceUniqueIdentifier() {
    static const std::string id = [] {
        std::string machine;
        for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
            std::ifstream in(path);
            // A missing or blank file leaves the string empty, so the next path is tried. Reading
            // one word drops the trailing newline.
            if (in >> machine && !machine.empty()) break;
        }
        if (machine.empty()) machine = "unknown-machine";
        // Derived, not the machine identifier itself: two 64-bit hashes, as 32 hex digits.
        size_t a = std::hash<std::string>{}("corridor-device:" + machine);
        // The text is joined the other way round so that the two halves differ.
        size_t b = std::hash<std::string>{}(machine + ":corridor-device");
        char buf[40];
        // Zero padding keeps the length fixed; 32 digits and the terminator fit in 40.
        std::snprintf(buf, sizeof buf, "%016zx%016zx", a, b);
        return std::string(buf);
    }();
    return id;
}

}  // namespace engine
