// Resetting the stored consent removes the game's own file and nothing else, and says when it
// could not.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/consent/ConsentInformation.h"
#include "engine/consent/ConsentStore.h"
#include "engine/core/Log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using testfiles::ReadFile;
using testfiles::WriteFile;

// Everything below dir, links not followed: a link's target, a file's content, a "/" for a
// directory.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    std::map<std::string, std::string> tree;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) {
        const std::string name = fs::relative(entry.path(), dir).string();
        // The link test comes first because is_directory and is_regular_file look through a link:
        // a link to a file would otherwise be recorded as that file's content.
        if (entry.is_symlink())
            tree[name] = "-> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_directory())
            tree[name] = "/";
        else if (entry.is_regular_file())
            tree[name] = ReadFile(entry.path());
        else
            tree[name] = "?";
    }
    return tree;
}

constexpr const char* kStored = "corridor-consent 1\nstatus=Obtained\nchoice=agreed\n";

class ConsentResetTest : public ::testing::Test {
protected:
    ConsentResetTest() : log(std::make_shared<MemoryLogSink>()) {
        Log::AddSink(log);
        dir = testfiles::FreshDirectory("corridor-consent-reset");
        fs::create_directories(dir);
    }
    // The engine goes while the sink is still registered. The owner's permissions come back before
    // the removal, because a test can leave dir read-only and its entries could not be deleted
    // then. The error_code overloads keep a failed cleanup from throwing out of the destructor.
    ~ConsentResetTest() override {
        driver.reset();
        Log::RemoveSink(log);
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, ec);
        fs::remove_all(dir, ec);
    }
    // A new run of the game (the previous one goes first) whose stand-in keeps its file in dir.
    void StartEngine() {
        driver.reset();
        driver.emplace();
        ConsentInformation::settings.storeDirectory = dir;
    }
    fs::path file() const { return dir / ConsentStore::fileName; }
    std::string FailureLine(const std::string& reason) const {
        return "Consent: could not remove " + file().string() + ": " + reason;
    }

    // Empty until StartEngine, so a test can prepare dir, or fork, before an engine exists.
    std::optional<HeadlessDriver> driver;
    std::shared_ptr<MemoryLogSink> log;
    fs::path dir;
};

// What stands at the store's path when the reset comes.
void NothingThere(const fs::path& path) {
    fs::remove(path);
}
// The test has already written kStored at the path, so there is nothing to change.
void StoredFile(const fs::path&) {}
void EmptyDirectory(const fs::path& path) {
    fs::remove(path);
    fs::create_directory(path);
}
void FullDirectory(const fs::path& path) {
    fs::remove(path);
    WriteFile(path / "inside", "kept");
}
// The target is a valid entry inside dir, so the snapshot shows whether the link and the file
// behind it both survive.
void LinkToAFile(const fs::path& path) {
    WriteFile(path.parent_path() / "target", kStored);
    fs::remove(path);
    fs::create_symlink(path.parent_path() / "target", path);
}
// A check that follows links would find nothing here, although the link itself exists.
void DanglingLink(const fs::path& path) {
    fs::remove(path);
    fs::create_symlink(path.parent_path() / "nowhere", path);
}
// Snapshot records this as "?" without opening it; opening a fifo to read blocks while no writer
// has it open.
void Fifo(const fs::path& path) {
    fs::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
}

// The reset as the command line runs it (no stand-in running yet) and as a running game does
// (the stored consent read into memory first).
TEST_F(ConsentResetTest, RemovesOnlyTheGamesOwnFile) {
    struct Case {
        const char* name;
        void (*plant)(const fs::path&);
        bool resets;
        const char* reason;  // of the one error line, when it does not reset
    } cases[] = {
        {"nothing stored", NothingThere, true, nullptr},
        {"a stored file", StoredFile, true, nullptr},
        {"an empty directory", EmptyDirectory, false, "it is a directory, not a stored consent"},
        {"a directory with a file", FullDirectory, false,
         "it is a directory, not a stored consent"},
        {"a link to a file", LinkToAFile, false, "it is a symbolic link, not a stored consent"},
        {"a dangling link", DanglingLink, false, "it is a symbolic link, not a stored consent"},
        {"a fifo", Fifo, false, "it is a fifo, not a stored consent"},
    };
    for (const Case& c : cases) {
        for (bool running : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (running ? ", stand-in running" : ""));
            fs::remove_all(dir);
            WriteFile(file(), kStored);
            StartEngine();
            if (running) {
                // Asking for the status loads the entry before plant replaces the file, so memory
                // holds Obtained whatever stands at the path afterwards.
                ASSERT_EQ(ConsentInformation::status(), ConsentStatus::Obtained);
            }
            c.plant(file());
            // Taken after planting, with the log emptied, so that any difference or message below
            // comes from the reset alone.
            const auto before = Snapshot(dir);
            log->Clear();

            const bool reset = ConsentInformation::Reset();

            EXPECT_EQ(reset, c.resets);
            if (c.resets) {
                EXPECT_EQ(log->Messages(), std::vector<std::string>{});
                // symlink_status looks at the path itself, so even a dangling link left there
                // would count as existing.
                EXPECT_FALSE(fs::exists(fs::symlink_status(file())));
                EXPECT_EQ(ConsentInformation::status(), ConsentStatus::Unknown);
                EXPECT_EQ(ConsentInformation::choice(), ConsentChoice::None);
            } else {
                // The whole log is compared, which rules out extra lines at any level; the next
                // check pins this one line to Error.
                EXPECT_EQ(log->Messages(), std::vector<std::string>{FailureLine(c.reason)});
                EXPECT_EQ(log->Messages(LogLevel::Error).size(), 1u);
                EXPECT_EQ(Snapshot(dir), before);
                if (running) {  // nothing was reset, in memory either
                    EXPECT_EQ(ConsentInformation::status(), ConsentStatus::Obtained);
                    EXPECT_EQ(ConsentInformation::choice(), ConsentChoice::Agreed);
                }
            }
        }
    }
}

// Root writes into a read-only directory all the same, so the reset runs in a child dropped to
// nobody. The child reports through its exit status and its output.
struct ChildRun {
    // Stays -1 when the pipe or the fork fails, or when the child is ended by a signal.
    int exitCode = -1;
    std::string output;
};
// Differs from 0 and 1, the child's codes for a reset that worked and one that did not.
constexpr int kPrivilegesRefused = 77;

ChildRun ResetAsAnotherUser(const fs::path& store) {
    int out[2];
    if (::pipe(out) != 0) return {};
    const pid_t child = ::fork();
    // The child leaves through _exit, so neither the fixture's destructor nor the test runner's
    // exit handlers run a second time in it.
    if (child == 0) {
        ::close(out[0]);
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(out[1], STDERR_FILENO);
        // The group is dropped first, since a process that has given up root can no longer change
        // it. When the tests do not run as root, directory permissions bind the child anyway and
        // nothing is dropped.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(kPrivilegesRefused);
        Log::AddSink(std::make_shared<ConsoleLogSink>());
        HeadlessDriver driver;
        ConsentInformation::settings.storeDirectory = store;
        ::_exit(ConsentInformation::Reset() ? 0 : 1);
    }
    ::close(out[1]);
    // With the parent's write end closed, the loop below ends once the child exits. Reading before
    // waitpid also keeps a child with much output from blocking on a full pipe.
    ChildRun run;
    char buffer[256];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, static_cast<size_t>(n));
    ::close(out[0]);
    int status = 0;
    // The test for child > 0 matters because a failed fork gives -1, which waitpid takes to mean
    // any child.
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    return run;
}

TEST_F(ConsentResetTest, AReadOnlyFolderKeepsTheStoredConsentAndSaysSo) {
    WriteFile(file(), kStored);
    // Removing a file needs write permission on its directory, not on the file. Read and execute
    // stay on for everyone, so the other user can still reach the file and fails at the removal
    // itself.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read |
                             fs::perms::others_exec);
    const ChildRun run = ResetAsAnotherUser(dir);
    if (run.exitCode == kPrivilegesRefused) GTEST_SKIP() << "could not drop to nobody";
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, "error: " + FailureLine("Permission denied") + "\n");
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(ReadFile(file()), kStored);

    StartEngine();  // the next start still reads it
    EXPECT_EQ(ConsentInformation::status(), ConsentStatus::Obtained);
    EXPECT_EQ(ConsentInformation::choice(), ConsentChoice::Agreed);
    EXPECT_EQ(log->Messages(LogLevel::Warning), std::vector<std::string>{});
}

}  // namespace
