#pragma once

#include <string>
#include <string_view>

// What must hold for any input of the script parser: a script within the stated bounds, or
// one line naming the source and the line, printable and short. Returns what broke, or "".
std::string CheckInputScriptProperties(std::string_view text);
