#pragma once

#include <filesystem>
#include <optional>

#include "engine/consent/ConsentStatus.h"

namespace engine {

// The consent status kept on disk between runs, in one small file.
class ConsentStore {
public:
    static constexpr const char* fileName = "consent";

    explicit ConsentStore(std::filesystem::path directory);
    // The user's data directory for this game; empty when none can be found.
    static std::filesystem::path DefaultDirectory();

    // The stored status; a missing or unreadable file gives Unknown and one warning line.
    ConsentStatus Load() const;
    // Replaces the file as a whole (write aside, then rename); logs and returns false on failure.
    bool Save(ConsentStatus status) const;
    void Erase() const;
    const std::filesystem::path& path() const { return path_; }

private:
    std::optional<ConsentStatus> Read() const;
    std::filesystem::path path_;
};

}  // namespace engine
