// The sanitizer runtimes' defaults, built into every program of the sanitizer build, so that a
// test, a fuzz target or the program behaves the same however it is started.

// Leaks inside system libraries that the program cannot free (the sound server's client
// keeps its context until the process ends).
extern "C" const char* __lsan_default_suppressions() { return "leak:libpulse.so\n"; }

// A report of undefined behaviour shows where it happened.
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
