// Built into every program of the sanitizer build. fontconfig loses a few
// hundred bytes once while it parses its configuration, which Pango has it
// do when the print kit lays out its text; not ours to free. By library:
// the fast unwinder stops inside it, before the function's name. The use of
// the suppression is not reported, so that standard error stays the
// program's own.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
