#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Whole files as strings, for tests that plant and check what lies on disk.
namespace testfiles {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Creates the folders above path as needed.
inline void WriteFile(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

}  // namespace testfiles
