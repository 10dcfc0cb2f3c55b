// The sanitizers' run-time options, built into every test of a sanitizer build, so that a test
// run from any runner (ctest, the shell, a debugger) stops at the first finding and reads the
// leak suppressions. An environment variable set by hand still overrides them.
extern "C" {

const char* __asan_default_options();
const char* __lsan_default_options();
const char* __ubsan_default_options();

const char* __asan_default_options()
{
    return "detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1";
}

const char* __lsan_default_options()
{
    return "suppressions=" ROVO_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

}  // extern "C"
