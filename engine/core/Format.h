#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// One argument of Format, already in a form the placeholders can render.
class FormatArg {
public:
    FormatArg(int v) : kind_(Kind::Integer), integer_(v) {}
    FormatArg(long v) : kind_(Kind::Integer), integer_(v) {}
    FormatArg(long long v) : kind_(Kind::Integer), integer_(v) {}
    FormatArg(unsigned v) : kind_(Kind::Integer), integer_(v) {}
    FormatArg(unsigned long v) : kind_(Kind::Integer), integer_(static_cast<long long>(v)) {}
    FormatArg(float v) : kind_(Kind::Single), real_(v) {}
    FormatArg(double v) : kind_(Kind::Real), real_(v) {}
    FormatArg(bool v) : kind_(Kind::Text), text_(v ? "True" : "False") {}
    FormatArg(const char* v) : kind_(Kind::Text), text_(v) {}
    FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}
    FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}

    // spec is what follows the colon of a placeholder ("F1", "0.00"), or empty; nullopt for a
    // malformed "F" or "D" specifier.
    std::optional<std::string> Render(std::string_view spec) const;

private:
    enum class Kind { Integer, Single, Real, Text };
    Kind kind_;
    long long integer_ = 0;
    double real_ = 0;
    std::string text_;
};

// Composite formatting with "{0}" and "{0:F2}" placeholders; "{{" and "}}" are literal braces.
// Fixed-point rounding is half away from zero; a float or double without a specifier is the
// shortest text that reads back as the same value. A malformed pattern (an unclosed brace, an
// index without an argument, a bad specifier) logs one warning and comes back unchanged.
std::string FormatArgs(std::string_view format, const std::vector<FormatArg>& args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatArgs(format, std::vector<FormatArg>{FormatArg(args)...});
}

// "F1" style fixed-point text, rounding half away from zero.
std::string ToFixed(double value, int decimals);

}  // namespace engine
