// The built `corridor` run as a player runs it, with a data directory of the test's own: the
// consent reset's exit code, output and what it leaves on disk, and a headless start whose
// stored consent cannot be written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TestFiles.h"

// Starts the binary as a child process and judges it from outside: by its exit status, the
// captured text of stdout and stderr, and the state of the store path. A test builds its data
// directory below scratch and hands it to Corridor, which points the child's environment there,
// waits for the child to end and returns a CorridorRun. The capture files lie in scratch beside
// the data directory, so wiping the data between runs leaves them alone.
extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr const char* kResetHint = "동의 설정이 재설정되었습니다. 앱을 재시작하세요.";
constexpr const char* kStored = "corridor-consent 1\nstatus=Obtained\n";

using testfiles::ReadFile;
using testfiles::WriteFile;

// getline drops the newline and gives no extra entry after a final one: "a\nb\n" becomes {"a",
// "b"}, and empty text an empty vector.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct CorridorRun {
    // Stays -1 when the child could not be started or waited for, or was ended by a signal. A real
    // exit status is never negative, so no expected code can match by accident.
    int exitCode = -1;
    std::string out;
    std::string err;
};

class CommandLineConsentTest : public ::testing::Test {
protected:
    CommandLineConsentTest() {
        scratch = testfiles::FreshDirectory("corridor-command");
        // FreshDirectory only clears the path. The folder must exist before a run, since O_CREAT
        // makes the capture files but not the folders above them.
        fs::create_directories(scratch);
    }
    ~CommandLineConsentTest() override {
        // The error_code overload reports a failed removal without throwing; an exception leaving
        // a destructor would end the whole test binary.
        std::error_code ec;
        fs::remove_all(scratch, ec);
    }

    // Runs corridor with args and XDG_DATA_HOME=dataHome; its output goes through files.
    CorridorRun Corridor(const std::vector<std::string>& args, const fs::path& dataHome) const {
        const std::string outPath = (scratch / "stdout").string();
        const std::string errPath = (scratch / "stderr").string();
        std::vector<std::string> env;
        // An inherited XDG_DATA_HOME is left out, as with two entries of that name it would be
        // unclear which one the child reads. rfind with position 0 tests for a prefix only.
        for (char** e = environ; *e; ++e)
            if (std::string_view(*e).rfind("XDG_DATA_HOME=", 0) != 0) env.emplace_back(*e);
        env.push_back("XDG_DATA_HOME=" + dataHome.string());
        std::vector<std::string> argStrings{CORRIDOR_BINARY};
        argStrings.insert(argStrings.end(), args.begin(), args.end());
        // These point into the strings' own buffers, so they are collected only after argStrings
        // and env have stopped growing: a reallocation would move the strings and leave the
        // pointers dangling.
        std::vector<char*> argv, envp;
        for (std::string& a : argStrings) argv.push_back(a.data());
        for (std::string& e : env) envp.push_back(e.data());
        argv.push_back(nullptr);
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Files, unlike pipes, cannot fill up and block the child while the parent sits in
        // waitpid. O_TRUNC keeps an earlier run's text out when one test calls Corridor several
        // times.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        const int spawned =
            posix_spawn(&pid, CORRIDOR_BINARY, &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        CorridorRun run;
        int status = 0;
        // posix_spawn returns an error number, 0 for success, and pid means something only then,
        // so that test comes first. waitpid has no time limit: a child that hangs hangs the test.
        if (spawned == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
            run.exitCode = WEXITSTATUS(status);
        run.out = ReadFile(outPath);
        run.err = ReadFile(errPath);
        return run;
    }

    fs::path scratch;
};

TEST_F(CommandLineConsentTest, ResetConsentExitsZeroWithItsHintOnlyWhenTheConsentIsGone) {
    const fs::path dataHome = scratch / "data";
    const fs::path store = dataHome / "corridor" / "consent";
    // plant is a plain function pointer, so its lambdas cannot capture and get the store path as
    // an argument.
    struct Case {
        const char* name;
        void (*plant)(const fs::path& store);
        int exitCode;
        std::string out;
        std::string err;
    } cases[] = {
        {"nothing stored", [](const fs::path&) {}, 0, std::string(kResetHint) + "\n", ""},
        {"a stored file", [](const fs::path& p) { WriteFile(p, kStored); }, 0,
         std::string(kResetHint) + "\n", ""},
        {"a directory with a file", [](const fs::path& p) { WriteFile(p / "inside", kStored); }, 1,
         "",
         "error: Consent: could not remove " + store.string() +
             ": it is a directory, not a stored consent\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the case from an empty data directory, so that what one case planted cannot
        // decide the next.
        fs::remove_all(dataHome);
        fs::create_directories(dataHome);
        c.plant(store);
        const CorridorRun run = Corridor({"--reset-consent"}, dataHome);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
        if (c.exitCode == 0) {
            // symlink_status looks at the entry itself. With plain exists, a link left behind with
            // a missing target would pass for a removed store.
            EXPECT_FALSE(fs::exists(fs::symlink_status(store)));
        } else {
            // A refused reset must leave the directory and the file in it as they were, down to
            // the bytes.
            EXPECT_TRUE(fs::is_directory(fs::symlink_status(store)));
            EXPECT_EQ(ReadFile(store / "inside"), kStored);
        }
    }
}

// Both ad services update the consent at the start, and the form then stores it as obtained:
// one error line for each of the two entries the store could not write.
TEST_F(CommandLineConsentTest, AnUnwritableStoreSaysSoOncePerEntryItCouldNotStore) {
    const fs::path dataHome = scratch / "file";  // a regular file: nothing can be made below it
    // A path below a regular file fails with "Not a directory" whatever the user's rights, whereas
    // a read-only folder would not stop root.
    WriteFile(dataHome, "");
    const CorridorRun run = Corridor(
        {"--headless", "--frames", "400", "--consent", "required", "--seed", "1"}, dataHome);
    EXPECT_EQ(run.exitCode, 0);
    std::vector<std::string> errors;
    // Other lines on stderr are let through; only those that begin with "error: " are counted, so
    // the comparison below fixes their number as well as their text.
    for (const std::string& line : Lines(run.err))
        if (line.rfind("error: ", 0) == 0) errors.push_back(line);
    const std::string failed = "error: Consent: could not write beside " +
                               (dataHome / "corridor" / "consent").string() + ": Not a directory";
    EXPECT_EQ(errors, (std::vector<std::string>{failed, failed}));
    EXPECT_NE(run.out.find("동의 상태: Obtained"), std::string::npos) << run.out;
}

}  // namespace
