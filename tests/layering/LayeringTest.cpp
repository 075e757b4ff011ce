// The game (Resource/, scenes/) sees only the engine's public headers and the standard library:
// no engine internal/ header, no third-party header.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The names are compared exactly with the text between the angle brackets, so this list decides
// what passes: <cmath> does, while <math.h> is reported as third-party. The set is built on the
// first call and shared by reference afterwards.
const std::set<std::string>& StandardHeaders() {
    static const std::set<std::string> headers = {"algorithm",
                                                  "any",
                                                  "array",
                                                  "atomic",
                                                  "barrier",
                                                  "bit",
                                                  "bitset",
                                                  "cassert",
                                                  "cctype",
                                                  "cerrno",
                                                  "cfenv",
                                                  "cfloat",
                                                  "charconv",
                                                  "chrono",
                                                  "cinttypes",
                                                  "climits",
                                                  "clocale",
                                                  "cmath",
                                                  "codecvt",
                                                  "compare",
                                                  "complex",
                                                  "concepts",
                                                  "condition_variable",
                                                  "coroutine",
                                                  "csetjmp",
                                                  "csignal",
                                                  "cstdarg",
                                                  "cstddef",
                                                  "cstdint",
                                                  "cstdio",
                                                  "cstdlib",
                                                  "cstring",
                                                  "ctime",
                                                  "cuchar",
                                                  "cwchar",
                                                  "cwctype",
                                                  "deque",
                                                  "exception",
                                                  "execution",
                                                  "filesystem",
                                                  "format",
                                                  "forward_list",
                                                  "fstream",
                                                  "functional",
                                                  "future",
                                                  "initializer_list",
                                                  "iomanip",
                                                  "ios",
                                                  "iosfwd",
                                                  "iostream",
                                                  "istream",
                                                  "iterator",
                                                  "latch",
                                                  "limits",
                                                  "list",
                                                  "locale",
                                                  "map",
                                                  "memory",
                                                  "memory_resource",
                                                  "mutex",
                                                  "new",
                                                  "numbers",
                                                  "numeric",
                                                  "optional",
                                                  "ostream",
                                                  "queue",
                                                  "random",
                                                  "ranges",
                                                  "ratio",
                                                  "regex",
                                                  "scoped_allocator",
                                                  "semaphore",
                                                  "set",
                                                  "shared_mutex",
                                                  "source_location",
                                                  "span",
                                                  "sstream",
                                                  "stack",
                                                  "stdexcept",
                                                  "stop_token",
                                                  "streambuf",
                                                  "string",
                                                  "string_view",
                                                  "syncstream",
                                                  "system_error",
                                                  "thread",
                                                  "tuple",
                                                  "type_traits",
                                                  "typeindex",
                                                  "typeinfo",
                                                  "unordered_map",
                                                  "unordered_set",
                                                  "utility",
                                                  "valarray",
                                                  "variant",
                                                  "vector",
                                                  "version"};
    return headers;
}

// An include directive split into its two parts, since the opener decides which rule applies:
// angle brackets are checked against the standard list, quotes against the project tree.
struct Include {
    char opener;  // '<' or '"'
    std::string header;
};

// The header a line includes, if it is an include directive.
std::optional<Include> IncludeOf(const std::string& line) {
    // The index moves along the line in steps. For "  #  include <SDL2/SDL.h>" it goes to 2 at the
    // #, 5 at the i of include and 13 at the <; the closer is at 24, so the header is the 10
    // characters from 14.
    size_t at = line.find_first_not_of(" \t");
    // Also ends blank lines and includes commented out with slashes, whose first visible character
    // is not #.
    if (at == std::string::npos || line[at] != '#') return std::nullopt;
    at = line.find_first_not_of(" \t", at + 1);
    // compare takes at most 7 characters and stops at the end of the line, so a short directive
    // such as #if just differs.
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) return std::nullopt;
    at = line.find_first_not_of(" \t", at + 7);
    // Turns away an include whose name comes from a macro, and also #include_next, where an
    // underscore stands at this place.
    if (at == std::string::npos || (line[at] != '<' && line[at] != '"')) return std::nullopt;
    const char closer = line[at] == '<' ? '>' : '"';
    // The first closer ends the name, so anything after it, such as a trailing comment, is
    // dropped.
    const size_t end = line.find(closer, at + 1);
    if (end == std::string::npos) return std::nullopt;
    return Include{line[at], line.substr(at + 1, end - at - 1)};
}

// "file:line: #include ...: why" for every include that breaks the rule.
std::vector<std::string> LayerViolations(const fs::path& root, const std::vector<fs::path>& dirs) {
    std::vector<std::string> violations;
    for (const fs::path& dir : dirs) {
        // Throws when the directory does not exist, so a renamed or misspelt one fails the test
        // instead of passing with no file read. The order of files is unspecified, and with it the
        // order of violations from different files.
        for (const auto& entry : fs::recursive_directory_iterator(root / dir)) {
            const fs::path& file = entry.path();
            // The extension carries its dot and is compared with case.
            if (file.extension() != ".h" && file.extension() != ".cpp") continue;
            std::ifstream in(file);
            std::string line;
            // The count goes up for each line, include or not, because continue still runs the
            // increment.
            for (int number = 1; std::getline(in, line); ++number) {
                const std::optional<Include> include = IncludeOf(line);
                if (!include) continue;
                const std::string& header = include->header;
                std::string why;
                if (include->opener == '<') {
                    // A project header in angle brackets is reported here too, as it is not in the
                    // list.
                    if (!StandardHeaders().contains(header)) why = "third-party header";
                } else if (header.find("internal/") != std::string::npos) {
                    // Tested before existence, so a header that does exist under internal/ is
                    // still reported.
                    why = "engine internal header";
                } else if (!fs::exists(root / header)) {
                    // Quoted paths are resolved from the root alone, not from the including file's
                    // directory: "engine/ads/AdService.h" passes, while "AdService.h" does not,
                    // even from a file beside it.
                    why = "not a header of the project";
                }
                // An empty reason means the include is allowed. The path is made relative to the
                // root, so messages do not depend on where the tree lies.
                if (!why.empty())
                    violations.push_back(fs::relative(file, root).string() + ":" +
                                         std::to_string(number) + ": " + line + ": " + why);
            }
        }
    }
    return violations;
}

// Puts each violation on its own line for the failure message; an empty list gives an empty
// string.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(Layering, GameIncludesOnlyPublicEngineHeadersAndTheStandardLibrary) {
    // The root has to be the project's top directory, as both the scanned folders and the quoted
    // paths are resolved from it.
    const auto violations = LayerViolations(CORRIDOR_SOURCE_DIR, {"Resource", "scenes"});
    EXPECT_TRUE(violations.empty()) << Joined(violations);
}

// Runs the same scan on a small tree with known violations, which shows that an empty result above
// does not come from a scan that finds nothing.
TEST(Layering, CatchesInternalThirdPartyAndUnknownIncludes) {
    const fs::path root = fs::path(testing::TempDir()) / "layering_tree";
    // Clears what a run that stopped early may have left; a missing directory is no error here.
    fs::remove_all(root);
    fs::create_directories(root / "engine/ads/internal");
    fs::create_directories(root / "Resource/Scripts");
    // Each temporary stream closes at the end of its statement, so the files are written out
    // before the scan reads them.
    std::ofstream(root / "engine/ads/AdService.h") << "#pragma once\n";
    std::ofstream(root / "engine/ads/internal/AdServiceSystem.h") << "#pragma once\n";
    std::ofstream(root / "Resource/Scripts/Manager.cpp")
        << "#include <string>\n"
           "#include \"engine/ads/AdService.h\"\n"
           "#include \"engine/ads/internal/AdServiceSystem.h\"\n"
           "  #  include <SDL2/SDL.h>\n"
           "#include <btBulletDynamicsCommon.h>\n"
           "#include \"AdService.h\"\n";

    const auto violations = LayerViolations(root, {"Resource"});
    // The first two includes are allowed, so the list starts with the third. With one scanned file
    // the violations follow the order of its lines, which makes comparing whole lists possible.
    // The SDL entry keeps the leading spaces of its source line.
    const std::vector<std::string> expected = {
        "Resource/Scripts/Manager.cpp:3: #include \"engine/ads/internal/AdServiceSystem.h\": "
        "engine internal header",
        "Resource/Scripts/Manager.cpp:4:   #  include <SDL2/SDL.h>: third-party header",
        "Resource/Scripts/Manager.cpp:5: #include <btBulletDynamicsCommon.h>: third-party header",
        "Resource/Scripts/Manager.cpp:6: #include \"AdService.h\": not a header of the project"};
    // EXPECT rather than ASSERT lets a failing run go on to the cleanup below.
    EXPECT_EQ(violations, expected);
    fs::remove_all(root);
}

}  // namespace
