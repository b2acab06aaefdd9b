// Linked into every program of a sanitizer build, so that a reported leak is one of ours.

extern "C" {

/// Mesa's drivers keep memory in their globals, which looks lost once they are unloaded. So nothing is.
int dlclose(void* /*library*/) { return 0; }

/// Fontconfig links its data by offsets, which the leak checker cannot follow.
const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }
}
