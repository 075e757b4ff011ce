// The parser's fuzz properties over the corpus and over seeded mutations of it, for builds
// without a fuzzing engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "InputScriptProperties.h"

namespace {

namespace fs = std::filesystem;

// Files are read in binary so that bytes such as \r reach the parser unchanged. The directory
// order is unspecified and the mutation test picks texts by index, so adding or renaming a file
// can change which text a mutation number refers to.
std::vector<std::string> Corpus() {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(CORRIDOR_INPUT_SCRIPT_CORPUS)) {
        std::ifstream file(entry.path(), std::ios::binary);
        out.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return out;
}

// Byte flips, insertions of the bytes the parser cares about, deletions, repeats and splices.
std::string Mutate(std::string text, const std::vector<std::string>& corpus, std::mt19937& random) {
    // The explicit length is needed because the literal starts with a NUL, which would otherwise
    // end it at once.
    static const std::string kInteresting = std::string("\0\n\r\t #-.eE+0123456789", 22) +
                                            "\x7f\xff\xc3\xef\xbb\xbf" + "nanifholdpressclick";
    // Both ends are included: pick(7) gives 0 to 7, so there are 1 to 8 edits, and picking an
    // index needs size() - 1.
    auto pick = [&random](size_t n) { return std::uniform_int_distribution<size_t>(0, n)(random); };
    const int edits = 1 + static_cast<int>(pick(7));
    for (int i = 0; i < edits; ++i) {
        // May equal text.size(), which insert, erase and substr accept. The bit flip wraps it
        // instead: in a 5-byte text, 5 becomes 0.
        const size_t at = pick(text.size());
        switch (pick(4)) {
            case 0:
                if (!text.empty()) text[at % text.size()] ^= static_cast<char>(1 << pick(7));
                break;
            case 1:
                text.insert(at, 1, kInteresting[pick(kInteresting.size() - 1)]);
                break;
            case 2:
                text.erase(at, pick(16));
                break;
            case 3:
                text.insert(at, text.substr(at, pick(64)));
                break;
            default: {
                const std::string& other = corpus[pick(corpus.size() - 1)];
                text.insert(at, other.substr(pick(other.size()), pick(128)));
            }
        }
    }
    return text;
}

TEST(InputScriptFuzz, TheCorpusKeepsEveryProperty) {
    const std::vector<std::string> corpus = Corpus();
    // Without a lower bound, an empty corpus directory would let the loop below pass without
    // checking anything.
    ASSERT_GE(corpus.size(), 10u);
    for (const std::string& text : corpus)
        EXPECT_EQ(CheckInputScriptProperties(text), "") << ::testing::PrintToString(text);
}

TEST(InputScriptFuzz, SeededMutationsOfTheCorpusKeepEveryProperty) {
    const std::vector<std::string> corpus = Corpus();
    // One generator runs through all the rounds, so mutation 500 depends on the draws before it
    // and can't be repeated alone.
    std::mt19937 random(12);
    for (int i = 0; i < 20000; ++i) {
        const std::string text = Mutate(corpus[i % corpus.size()], corpus, random);
        const std::string broken = CheckInputScriptProperties(text);
        ASSERT_EQ(broken, "") << "mutation " << i << ": " << ::testing::PrintToString(text);
    }
}

}  // namespace
