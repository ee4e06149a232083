// Linked into every program of a sanitized build, so that it reports our leaks and not the system's.

extern "C" {

/// Graphics drivers hold memory through their globals, which would look leaked once they were unloaded.
int dlclose(void*) { return 0; }

const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }
}
