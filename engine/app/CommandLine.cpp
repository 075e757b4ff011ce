/*
 * Turns the argument list into options or one error line, and leaves printing and acting on them
 * to the caller. After a first pass for help, the arguments are walked once from left to right,
 * each value flag also consuming the argument after it. The first mistake ends the walk, and a
 * repeated flag keeps its last value.
 */
#include "engine/app/CommandLine.h"

#include <charconv>
#include <limits>

namespace engine {

namespace {

// Succeeds only when the whole text is one number that fits T. std::from_chars skips no leading
// space and takes no plus sign, and it stops at the first character it can't use, so "12x" yields
// 12 but is refused because end falls short. out may have been written even when the answer is
// false.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Names match exactly, in lower case; "Info" gives nullopt.
std::optional<LogLevel> ParseLevel(const std::string& text) {
    if (text == "info") return LogLevel::Info;
    if (text == "warning") return LogLevel::Warning;
    if (text == "error") return LogLevel::Error;
    return std::nullopt;
}

}  // namespace

// The modes and levels are spelled out by hand here and again in the error messages below, so a
// new one must be added to both as well as to its parser.
std::string CommandLineUsage() {
    return "usage: corridor [options]\n"
           "  --help               show this text\n"
           "  --headless           run without a window, on a fixed 1/60 s frame\n"
           "  --frames N           stop after N frames (headless runs)\n"
           "  --seed N             seed the random generator\n"
           "  --scene NAME         start in scene NAME\n"
           "  --log-level LEVEL    info, warning or error\n"
           "  --script FILE        play the scripted input in FILE (headless runs)\n"
           "  --screenshot FILE    render the last frame offscreen to the PNG FILE (headless "
           "runs)\n"
           "  --ads MODE           advertisements: fill, no-fill, load-error, show-failure or "
           "closed-before-reward\n"
           "  --consent MODE       consent: not-required, required, update-failure or "
           "form-failure\n"
           "  --reset-consent      forget the stored consent (asked again at the next start) and "
           "exit\n";
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    // Options read before a mistake stay set in the result, so ok() has to be tested before they
    // are used.
    CommandLineResult result;
    auto& o = result.options;
    // Asking for help wins over whatever else the line holds, malformed or not.
    for (const std::string& arg : args)
        if (arg == "--help" || arg == "-h") {
            // The other options keep their defaults and error stays empty, so "--frames x --help"
            // is ok(). The scan does not tell flags from values: "--scene --help" asks for help
            // too.
            o.help = true;
            return result;
        }
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument whatever it looks like and moves i past it, so the loop won't
        // read it as a flag: "--scene --headless" names a scene "--headless" and leaves headless
        // false. At the end of the line it fills in the error itself, so callers just return.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                result.error = "corridor: " + arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--reset-consent") {
            o.resetConsent = true;
        } else if (arg == "--frames") {
            int n = 0;
            if (!value(v)) return result;
            // For an int, from_chars accepts a minus sign, so "-5" parses and needs the sign test.
            // 0 is allowed.
            if (!ParseNumber(v, n) || n < 0) {
                result.error = "corridor: --frames takes a whole number of frames, not '" + v + "'";
                return result;
            }
            o.frames = n;
        } else if (arg == "--seed") {
            uint32_t n = 0;
            if (!value(v)) return result;
            // For an unsigned type from_chars takes no minus sign and reports overflow, so "-1"
            // and "4294967296" both fail without a range test.
            if (!ParseNumber(v, n)) {
                result.error =
                    "corridor: --seed takes a whole number from 0 to 4294967295, not '" + v + "'";
                return result;
            }
            o.seed = n;
        } else if (arg == "--scene") {
            if (!value(v)) return result;
            o.scene = v;
        } else if (arg == "--log-level") {
            if (!value(v)) return result;
            auto level = ParseLevel(v);
            if (!level) {
                result.error =
                    "corridor: --log-level takes info, warning or error, not '" + v + "'";
                return result;
            }
            o.logLevel = *level;
        } else if (arg == "--script") {
            if (!value(v)) return result;
            // An empty name equals the option's default, so it would pass for no script having
            // been asked for.
            if (v.empty()) {
                result.error = "corridor: --script needs a file name";
                return result;
            }
            o.script = v;
        } else if (arg == "--ads") {
            if (!value(v)) return result;
            auto mode = ParseAdOutcome(v);
            if (!mode) {
                result.error =
                    "corridor: --ads takes fill, no-fill, load-error, show-failure or "
                    "closed-before-reward, not '" +
                    v + "'";
                return result;
            }
            o.ads = *mode;
        } else if (arg == "--consent") {
            if (!value(v)) return result;
            auto mode = ParseConsentOutcome(v);
            if (!mode) {
                result.error =
                    "corridor: --consent takes not-required, required, update-failure or "
                    "form-failure, not '" +
                    v + "'";
                return result;
            }
            o.consent = *mode;
        } else if (arg == "--screenshot") {
            if (!value(v)) return result;
            o.screenshot = v;
        } else {
            // Stray words land here as well, since nothing is accepted outside a flag's value.
            result.error = "corridor: unknown flag '" + arg + "' (see --help)";
            return result;
        }
    }
    return result;
}

}  // namespace engine
