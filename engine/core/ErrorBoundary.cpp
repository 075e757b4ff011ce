/*
 * Turns the exception being handled into one error line of the form "type: text (context, step)".
 */
#include "engine/core/ErrorBoundary.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

namespace {
std::string Demangle(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                               std::free);
    std::string full = status == 0 && out ? out.get() : name;
    auto colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}
}  // namespace

void LogCurrentException(const Object* context, std::string_view step) {
    std::string what;
    try {
        // Rethrows the current exception to recover its type; it is valid only while one is being
        // handled, as in RunGuarded's catch block.
        throw;
    } catch (const std::exception& e) {
        // typeid on the reference gives the dynamic type, so std::runtime_error("x") reads
        // "runtime_error: x".
        what = Demangle(typeid(e).name()) + ": " + e.what();
    } catch (...) {
        what = "unknown exception";
    }
    std::string where = context ? context->ToString() : std::string("engine");
    Log::Error(what + " (" + where + ", " + std::string(step) + ")");
}

}  // namespace engine
