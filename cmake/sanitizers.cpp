// Linked into every program of a sanitized build, so that it reports our leaks and not the system's.

extern "C" {

/// Graphics drivers hold memory through their globals, which would look leaked once they were unloaded.
int dlclose(void*) { return 0; }

/// GCC 12's runtime misjudges a library's thread-local block that happens to lie 16 bytes into a page, and the leak
/// check then crashes on it. Such blocks still count as reachable without this hook.
const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }
}
