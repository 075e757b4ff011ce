#include "engine/input/InputScriptParser.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/InputFrame.h"
#include "engine/input/internal/KeyCodeNames.h"

namespace engine {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        size_t start = i;
        while (i < line.size() && !IsSpace(line[i])) ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

std::optional<float> Number(std::string_view token) {
    float value = 0;
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (ec != std::errc{} || end != token.data() + token.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string Join(const std::vector<std::string_view>& tokens, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i) out += (i > from ? " " : "") + std::string(tokens[i]);
    return out;
}

std::string KnownAxes() {
    std::string out;
    for (std::string_view name : InputFrame::AxisNames)
        out += (out.empty() ? "" : ", ") + std::string(name);
    return out;
}

// One line's event, or what is wrong with it.
std::string ParseLine(const std::vector<std::string_view>& t, double previousTime,
                      InputScript& script) {
    auto time = Number(t[0]);
    if (!time) return "expected a time in seconds, found '" + std::string(t[0]) + "'";
    if (*time < 0) return "the time " + std::string(t[0]) + " is negative";
    if (*time < previousTime)
        return "the time " + std::string(t[0]) + " is earlier than the line before";
    if (t.size() < 2) return "expected hold, press or click after the time";
    std::string_view verb = t[1];
    if (verb == "hold") {
        if (t.size() < 4) return "hold needs an axis and a value";
        std::string axis = Join(t, 2, t.size() - 1);
        if (InputFrame::AxisIndex(axis) < 0)
            return "unknown axis '" + axis + "' (axes: " + KnownAxes() + ")";
        auto value = Number(t.back());
        if (!value)
            return "expected a number for " + axis + ", found '" + std::string(t.back()) + "'";
        script.Hold(axis, *value, *time);
        return {};
    }
    if (verb == "press") {
        if (t.size() != 3) return "press needs exactly one key";
        auto key = KeyCodeFromName(t[2]);
        if (!key) return "unknown key '" + std::string(t[2]) + "'";
        script.Press(*key, *time);
        return {};
    }
    if (verb == "click") {
        if (t.size() != 4) return "click needs x and y in pixels";
        auto x = Number(t[2]);
        auto y = Number(t[3]);
        if (!x || !y) return "expected pixel numbers for click, found '" + Join(t, 2, 4) + "'";
        if (*x < 0 || *y < 0 || *x >= Screen::width || *y >= Screen::height)
            return "click at " + Join(t, 2, 4) + " is off the " + std::to_string(Screen::width) +
                   "x" + std::to_string(Screen::height) + " screen";
        script.Click({*x, *y}, *time);
        return {};
    }
    return "unknown event '" + std::string(verb) + "' (expected hold, press or click)";
}

}  // namespace

InputScriptResult ParseInputScript(std::string_view text, std::string_view sourceName) {
    InputScriptResult result;
    double previousTime = 0;
    int lineNumber = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        if (size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        auto tokens = Tokens(line);
        if (tokens.empty()) continue;
        std::string error = ParseLine(tokens, previousTime, result.script);
        if (!error.empty()) {
            result.script = InputScript{};
            result.error =
                std::string(sourceName) + ":" + std::to_string(lineNumber) + ": " + error;
            return result;
        }
        previousTime = result.script.events().back().at;
    }
    return result;
}

InputScriptResult LoadInputScript(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {.script = {}, .error = path + ": cannot read the input script"};
    std::ostringstream text;
    text << file.rdbuf();
    return ParseInputScript(text.str(), path);
}

}  // namespace engine
