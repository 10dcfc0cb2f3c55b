# ROVO_SANITIZE=ON builds the whole tree with AddressSanitizer and UndefinedBehaviorSanitizer.
# Any report is fatal, so a sanitizer finding fails the test that triggered it.
option(ROVO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(ROVO_SANITIZE)
  set(ROVO_SANITIZER_FLAGS
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${ROVO_SANITIZER_FLAGS})
  add_link_options(-fsanitize=address,undefined)
endif()

# Environment for every test run: the runtime options of the sanitizers (harmless without them)
# and the offscreen Qt platform, so widget tests need no display.
set(ROVO_TEST_ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen"
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
  "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

# The fuzzing build instruments every library for coverage, so libFuzzer sees inside the parsers.
if(ROVO_BUILD_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
