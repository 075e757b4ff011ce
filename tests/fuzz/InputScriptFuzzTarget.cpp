// libFuzzer's entry point: any input that breaks a property aborts with what broke.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "InputScriptProperties.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string broken =
        CheckInputScriptProperties({reinterpret_cast<const char*>(data), size});
    if (!broken.empty()) {
        std::fprintf(stderr, "input script property broken: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
