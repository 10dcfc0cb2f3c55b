# ROVO_SANITIZE=ON builds the whole tree with AddressSanitizer and UndefinedBehaviorSanitizer.
# Any report is fatal, so a sanitizer finding fails the test that triggered it.
option(ROVO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(ROVO_SANITIZE)
  set(ROVO_SANITIZER_FLAGS
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${ROVO_SANITIZER_FLAGS})
  add_link_options(-fsanitize=address,undefined)
endif()

# The sanitizers' run-time options are built into the tests (tests/support/SanitizerDefaults.cpp).

# The fuzzing build instruments every library for coverage, so libFuzzer sees inside the parsers.
if(ROVO_BUILD_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
