// fontconfig 2.14 loses a few bytes when it loads its configuration; the sanitizer build
// would report them at the end of every printing test.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
