/*
 * Turns script text into an InputScript, or into one error message for the first line that cannot
 * be understood. LoadInputScript reads the file and hands its text to ParseInputScript, which cuts
 * it into lines, drops comments and splits the rest into tokens for ParseLine. ParseLine checks a
 * line completely before it adds the event, and returns an empty string on success. Text taken
 * from the script passes through Quoted before it enters a message, except axis names already
 * found valid.
 */
#include "engine/input/InputScriptParser.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/InputFrame.h"
#include "engine/input/internal/KeyCodeNames.h"

namespace engine {

namespace {

// Counting '\r' as space lets files with Windows line endings parse like the others.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The tokens are views into the line, so the script's text must outlive them.
std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        size_t start = i;
        while (i < line.size() && !IsSpace(line[i])) ++i;
        // Trailing spaces leave i equal to start at the end of the line, and no empty token is
        // added.
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr size_t kMaxQuotedCharacters = 32;

// The length of the well-formed UTF-8 sequence at text[i], or 0.
size_t Utf8Length(std::string_view text, size_t i) {
    // Plain char may be signed, which would make bytes from 0x80 up compare as negative.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    // 0x80 to 0xC1 and 0xF5 to 0xFF cannot start a well-formed sequence and give 0.
    size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                    : lead >= 0xE0 && lead <= 0xEF ? 3
                    : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                   : 0;
    // Has to come before the second byte is read, since the sequence may be cut off by the end of
    // the text.
    if (length == 0 || i + length > text.size()) return 0;
    // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
    const unsigned char second = byte(i + 1);
    const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    // For example ED A0 80 would encode the surrogate U+D800; it fails here because A0 is above
    // 9F.
    const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (second < low || second > high) return 0;
    for (size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

// Text as a message shows it: control characters and bytes that are not UTF-8 as \xNN, and no
// more than maxCharacters characters.
std::string Escaped(std::string_view text, size_t maxCharacters) {
    std::string out;
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++characters) {
        // Tested only while text remains, so exactly maxCharacters characters appear without the
        // dots. An escape counts as one character, however long it is written.
        if (characters == maxCharacters) return out + "...";
        const auto c = static_cast<unsigned char>(text[i]);
        const size_t length = Utf8Length(text, i);
        // The mark is well-formed UTF-8, so without this case the last branch would copy it unseen
        // into the message.
        if (text.substr(i, kByteOrderMark.size()) == kByteOrderMark) {
            out += "\\uFEFF";  // invisible where it stands
            i += kByteOrderMark.size();
        } else if (length == 0 || c < 0x20 || c == 0x7F) {
            // Room for the backslash, the x, two hex digits and the terminating zero.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
            ++i;
        } else {
            out += text.substr(i, length);
            i += length;
        }
    }
    return out;
}

std::string Quoted(std::string_view token) {
    return Escaped(token, kMaxQuotedCharacters);
}

std::string PathShown(std::string_view path) {
    // With npos as the limit the path is escaped but not shortened.
    return Escaped(path, std::string_view::npos);
}

enum class NumberError { None, Malformed, OutOfRange };

// The whole token must be a number: "1x" stops early and is Malformed. "1e99" is a number that
// does not fit a float and gives OutOfRange, as do "inf" and "nan", which from_chars accepts.
NumberError Number(std::string_view token, float& value) {
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (end != token.data() + token.size() ||
        (ec != std::errc{} && ec != std::errc::result_out_of_range))
        return NumberError::Malformed;
    if (ec == std::errc::result_out_of_range || !std::isfinite(value))
        return NumberError::OutOfRange;
    return NumberError::None;
}

std::optional<float> Number(std::string_view token) {
    float value = 0;
    if (Number(token, value) != NumberError::None) return std::nullopt;
    return value;
}

// Joins tokens from up to but not including to with single spaces, so extra spaces between the
// words of "Mouse X" do not matter.
std::string Join(const std::vector<std::string_view>& tokens, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i) out += (i > from ? " " : "") + std::string(tokens[i]);
    return out;
}

std::string Range(double low, double high) {
    char text[64];
    std::snprintf(text, sizeof text, "%g to %g", low, high);
    return text;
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
    // t must hold at least one token; the caller skips empty lines.
    float time = 0;
    const NumberError timeError = Number(t[0], time);
    if (timeError == NumberError::Malformed)
        return "expected a time in seconds, found '" + Quoted(t[0]) + "'";
    if (timeError == NumberError::None && time < 0)
        return "the time " + Quoted(t[0]) + " is negative";
    if (timeError != NumberError::None || time > InputScriptLimits::maxTime)
        return "the time " + Quoted(t[0]) + " is out of range (" +
               Range(0, InputScriptLimits::maxTime) + " seconds)";
    // Equal times pass, so several events can share a moment.
    if (time < previousTime) return "the time " + Quoted(t[0]) + " is earlier than the line before";
    if (t.size() < 2) return "expected hold, press or click after the time";
    std::string_view verb = t[1];
    if (verb == "hold") {
        if (t.size() < 4) return "hold needs an axis and a value";
        // The value is the last token and everything between it and the verb is the axis: in "0
        // hold Mouse X 5" tokens 2 and 3 give "Mouse X".
        std::string axis = Join(t, 2, t.size() - 1);
        if (InputFrame::AxisIndex(axis) < 0)
            return "unknown axis '" + Quoted(axis) + "' (axes: " + KnownAxes() + ")";
        float value = 0;
        const NumberError valueError = Number(t.back(), value);
        if (valueError == NumberError::Malformed)
            return "expected a number for " + axis + ", found '" + Quoted(t.back()) + "'";
        const float limit = InputScriptLimits::maxAxisValue;
        // Both limits are themselves allowed, so 100 and -100 pass.
        if (valueError != NumberError::None || value < -limit || value > limit)
            return "the value " + Quoted(t.back()) + " for " + axis + " is out of range (" +
                   Range(-limit, limit) + ")";
        script.Hold(axis, value, time);
        return {};
    }
    if (verb == "press") {
        if (t.size() != 3) return "press needs exactly one key";
        auto key = KeyCodeFromName(t[2]);
        if (!key) return "unknown key '" + Quoted(t[2]) + "'";
        script.Press(*key, time);
        return {};
    }
    if (verb == "click") {
        if (t.size() != 4) return "click needs x and y in pixels";
        auto x = Number(t[2]);
        auto y = Number(t[3]);
        if (!x || !y)
            return "expected pixel numbers for click, found '" + Quoted(Join(t, 2, 4)) + "'";
        // Width and height lie just outside the screen: at a width of 1280, x may be 1279.5 but
        // not 1280.
        if (*x < 0 || *y < 0 || *x >= Screen::width || *y >= Screen::height)
            return "click at " + Quoted(Join(t, 2, 4)) + " is off the " +
                   std::to_string(Screen::width) + "x" + std::to_string(Screen::height) + " screen";
        script.Click({*x, *y}, time);
        return {};
    }
    return "unknown event '" + Quoted(verb) + "' (expected hold, press or click)";
}

}  // namespace

InputScriptResult ParseInputScript(std::string_view text, std::string_view sourceName) {
    InputScriptResult result;
    double previousTime = 0;
    int lineNumber = 0;
    // Editors that save UTF-8 "with signature" put one in front of the first line.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline leaves the text empty, which ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the line in an editor.
        ++lineNumber;
        if (size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        auto tokens = Tokens(line);
        if (tokens.empty()) continue;
        std::string error = ParseLine(tokens, previousTime, result.script);
        if (!error.empty()) {
            // Drops the events of the earlier lines, so a failed result never carries half a
            // script.
            result.script = InputScript{};
            result.error =
                std::string(sourceName) + ":" + std::to_string(lineNumber) + ": " + error;
            return result;
        }
        // The event just added is the last one, because its time is not earlier than any other and
        // Add puts equal times at the end.
        previousTime = result.script.events().back().at;
    }
    return result;
}

InputScriptResult LoadInputScript(const std::string& path) {
    const auto refuse = [&](const std::string& what) {
        return InputScriptResult{.script = {}, .error = PathShown(path) + ": " + what};
    };
    if (path.empty()) return {.script = {}, .error = "the input script has an empty file name"};
    std::error_code ec;
    // The overload with an error code does not throw; if the path cannot be examined it returns
    // false and opening the file decides.
    if (std::filesystem::is_directory(path, ec))
        return refuse("is a directory, not an input script");
    std::ifstream file(path, std::ios::binary);
    if (!file) return refuse("cannot read the input script");
    // Read one byte past the limit, so /dev/zero or a huge file is refused, not swallowed.
    std::string text(InputScriptLimits::maxFileBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the end-of-file and fail bits, which is normal here;
    // only bad() reports a read error.
    if (file.bad()) return refuse("cannot read the input script");
    // gcount is the number of bytes really read, so the unused zeros are cut off before parsing.
    text.resize(static_cast<size_t>(file.gcount()));
    if (text.size() > InputScriptLimits::maxFileBytes)
        return refuse("the input script is larger than " +
                      std::to_string(InputScriptLimits::maxFileBytes / 1024) + " KiB");
    return ParseInputScript(text, PathShown(path));
}

}  // namespace engine
