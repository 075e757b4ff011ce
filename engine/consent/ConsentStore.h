#pragma once

#include <filesystem>
#include <optional>

#include "engine/consent/ConsentChoice.h"
#include "engine/consent/ConsentStatus.h"

namespace engine {

// The consent status kept on disk between runs, in one small file, with the choice made on the
// form when there was one.
class ConsentStore {
public:
    static constexpr const char* fileName = "consent";

    struct Entry {
        ConsentStatus status = ConsentStatus::Unknown;
        ConsentChoice choice = ConsentChoice::None;
        bool operator==(const Entry&) const = default;
    };

    explicit ConsentStore(std::filesystem::path directory);
    // The user's data directory for this game; empty when none can be found.
    static std::filesystem::path DefaultDirectory();

    // The stored status; a missing or unreadable file gives Unknown and one warning line.
    ConsentStatus Load() const { return LoadEntry().status; }
    Entry LoadEntry() const;
    // Replaces the file as a whole (write aside, then rename); logs one error line and returns
    // false on failure. Side files an interrupted save left behind go first.
    bool Save(ConsentStatus status, ConsentChoice choice = ConsentChoice::None) const;
    // Removes the stored consent: true once none is stored (also when there was none). Anything
    // but a regular file at the path is left alone, as is a file that cannot be removed: one
    // error line, false.
    bool Erase() const;
    const std::filesystem::path& path() const { return path_; }

private:
    std::optional<Entry> Read() const;
    std::filesystem::path path_;
};

}  // namespace engine
