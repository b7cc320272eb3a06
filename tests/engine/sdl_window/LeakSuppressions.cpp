// Leaks LeakSanitizer is told to ignore in this test program: process-wide state that SDL's
// helpers keep once started and free only at process exit, if at all. Our own code is never
// listed here.
extern "C" const char* __lsan_default_suppressions() {
    // fontconfig keeps its configuration for the life of the process (the drawer's font lookup).
    return "leak:libfontconfig.so\n";
}
