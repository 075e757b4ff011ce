// Mesa's software GL driver leaves allocations behind at exit from code that has no symbols, so
// the binaries that make a GL context run under AddressSanitizer without its leak check.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
