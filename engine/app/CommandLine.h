#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdOutcome.h"
#include "engine/consent/ConsentOutcome.h"
#include "engine/core/Log.h"

namespace engine {

// What `corridor` was asked to do.
struct CommandLineOptions {
    bool help = false;
    bool headless = false;
    bool resetConsent = false;  // forget the stored consent and exit
    std::optional<int> frames;
    std::optional<uint32_t> seed;
    std::string scene;
    LogLevel logLevel = LogLevel::Info;
    std::string script;               // scripted input file (headless runs)
    std::string screenshot;           // PNG written after the last frame (headless runs)
    AdOutcome ads = AdOutcome::Fill;  // what the advertising stand-in serves
    ConsentOutcome consent = ConsentOutcome::NotRequired;  // what the consent stand-in answers
};

struct CommandLineResult {
    CommandLineOptions options;
    std::string error;  // one line naming what is wrong; empty when the line was understood
    bool ok() const { return error.empty(); }
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
std::string CommandLineUsage();

}  // namespace engine
