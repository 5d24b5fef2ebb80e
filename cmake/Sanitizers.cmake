# QUORVANE_SANITIZE: build everything with AddressSanitizer (leak detection
# included) and UndefinedBehaviorSanitizer; any report ends the process with an
# error, so a test that triggers one fails.
# QUORVANE_FUZZ: also build the libFuzzer targets under tests/fuzz (clang only).
option(QUORVANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(QUORVANE_FUZZ "Build the fuzz targets (needs clang and libFuzzer)" OFF)

if(QUORVANE_SANITIZE)
    set(QUORVANE_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${QUORVANE_SANITIZER_FLAGS})
    add_link_options(${QUORVANE_SANITIZER_FLAGS})
endif()

if(QUORVANE_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "The fuzz targets need clang: configure with CXX=clang++")
    endif()
    # Coverage for the fuzzer in every library the targets link; the targets
    # themselves add libFuzzer's main.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
