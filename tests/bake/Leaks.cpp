/// Fontconfig, through which contact sheets get their lettering, keeps its configuration until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so";
}
