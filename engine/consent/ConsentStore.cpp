#include "engine/consent/ConsentStore.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr const char* kHeader = "corridor-consent 1";
constexpr std::uintmax_t kMaxFileSize = 256;

std::filesystem::path AbsoluteOrEmpty(const char* value) {
    if (!value || !*value) return {};
    std::filesystem::path p(value);
    return p.is_absolute() ? p
                           : std::filesystem::path();  // a relative base is ignored, as XDG says
}

// The names mkstemp gives the store's side files: the store's own name, a dot and six letters
// or digits.
bool IsSideFileName(std::string_view name, std::string_view storeName) {
    constexpr size_t kUniquePart = 6;
    if (name.size() != storeName.size() + 1 + kUniquePart || !name.starts_with(storeName) ||
        name[storeName.size()] != '.')
        return false;
    return std::all_of(name.end() - kUniquePart, name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

bool IsRegularFile(const std::filesystem::path& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A save killed between mkstemp and rename leaves its side file behind. Only regular files go:
// a link or a directory of such a name was put there by someone else. What cannot be removed
// stays, without a word: the save itself reports what matters.
void RemoveLeftSideFiles(const std::filesystem::path& store) {
    const std::string storeName = store.filename().string();
    std::error_code ec;
    for (std::filesystem::directory_iterator it(store.parent_path(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::filesystem::path& entry = it->path();
        if (IsSideFileName(entry.filename().string(), storeName) && IsRegularFile(entry))
            ::unlink(entry.c_str());
    }
}

// What stands at a path that is not a regular file, for an error line.
const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISFIFO(mode)) return "a fifo";
    if (S_ISSOCK(mode)) return "a socket";
    return "a device";
}
}  // namespace

ConsentStore::ConsentStore(std::filesystem::path directory)
    : path_(directory.empty() ? std::filesystem::path() : directory / fileName) {}

std::filesystem::path ConsentStore::DefaultDirectory() {
    if (auto base = AbsoluteOrEmpty(std::getenv("XDG_DATA_HOME")); !base.empty())
        return base / "corridor";
    if (auto home = AbsoluteOrEmpty(std::getenv("HOME")); !home.empty())
        return home / ".local" / "share" / "corridor";
    return {};
}

std::optional<ConsentStore::Entry> ConsentStore::Read() const {
    std::error_code ec;
    if (path_.empty() || !std::filesystem::is_regular_file(path_, ec)) return std::nullopt;
    if (std::filesystem::file_size(path_, ec) > kMaxFileSize || ec) return std::nullopt;
    std::ifstream in(path_, std::ios::binary);
    std::string header, entry, choiceLine, rest;
    // A file that went through an editor or a copy from elsewhere may end its lines with CRLF.
    const auto line = [&in](std::string& out) {
        if (!std::getline(in, out)) return false;
        if (!out.empty() && out.back() == '\r') out.pop_back();
        return true;
    };
    if (!line(header) || header != kHeader || !line(entry)) return std::nullopt;
    constexpr std::string_view key = "status=";
    if (entry.rfind(key, 0) != 0) return std::nullopt;
    std::optional<ConsentStatus> status =
        ParseConsentStatusName(std::string_view(entry).substr(key.size()));
    if (!status) return std::nullopt;
    Entry result{*status, ConsentChoice::None};
    if (line(choiceLine)) {
        constexpr std::string_view choiceKey = "choice=";
        if (choiceLine.rfind(choiceKey, 0) != 0) return std::nullopt;
        std::optional<ConsentChoice> choice =
            ParseConsentChoiceName(std::string_view(choiceLine).substr(choiceKey.size()));
        if (!choice) return std::nullopt;
        result.choice = *choice;
    }
    if (std::getline(in, rest) || !rest.empty()) return std::nullopt;  // nothing may follow
    return result;
}

ConsentStore::Entry ConsentStore::LoadEntry() const {
    if (std::optional<Entry> stored = Read()) return *stored;
    std::error_code ec;
    const bool exists = !path_.empty() && std::filesystem::exists(path_, ec);
    Log::Warning(
        exists
            ? "Consent: the stored consent in " + path_.string() + " is unreadable; status Unknown."
            : "Consent: no stored consent" +
                  (path_.empty() ? std::string() : " in " + path_.string()) + "; status Unknown.");
    return Entry{};
}

bool ConsentStore::Save(ConsentStatus status, ConsentChoice choice) const {
    if (path_.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(path_.parent_path(), ec);
    RemoveLeftSideFiles(path_);
    // A side file of a fresh, unique name (mkstemp creates it exclusively), so nothing planted
    // at a fixed name - a link to another file, say - is followed and overwritten.
    std::string aside = path_.string() + ".XXXXXX";
    const int fd = ::mkstemp(aside.data());
    if (fd < 0) {
        Log::Error("Consent: could not write beside " + path_.string() + ": " +
                   std::strerror(errno));
        return false;
    }
    std::string text =
        std::string(kHeader) + "\nstatus=" + std::string(ConsentStatusName(status)) + "\n";
    if (choice != ConsentChoice::None)
        text += "choice=" + std::string(ConsentChoiceName(choice)) + "\n";
    bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    written = ::fsync(fd) == 0 && written;
    written = ::close(fd) == 0 && written;
    if (!written) {
        Log::Error("Consent: could not write " + aside + ".");
        ::unlink(aside.c_str());
        return false;
    }
    std::filesystem::rename(aside, path_, ec);
    if (ec) {
        Log::Error("Consent: could not replace " + path_.string() + ": " + ec.message());
        std::filesystem::remove(aside, ec);
        return false;
    }
    return true;
}

bool ConsentStore::Erase() const {
    if (path_.empty()) return true;  // no data directory: nothing can have been stored
    const auto refuse = [this](const std::string& reason) {
        Log::Error("Consent: could not remove " + path_.string() + ": " + reason);
        return false;
    };
    struct stat info;
    if (::lstat(path_.c_str(), &info) != 0)  // no such file, or a parent that is no directory
        return errno == ENOENT || errno == ENOTDIR || refuse(std::strerror(errno));
    // Only the game's own file goes: whatever else stands at its path is not ours to delete.
    if (!S_ISREG(info.st_mode))
        return refuse(std::string("it is ") + KindOf(info.st_mode) + ", not a stored consent");
    return ::unlink(path_.c_str()) == 0 || refuse(std::strerror(errno));
}

}  // namespace engine
