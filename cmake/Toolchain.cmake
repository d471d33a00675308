# Compiler, linker and output settings shared by every target.

option(PELORN_WARNINGS_AS_ERRORS "Fail the build on a compiler warning" OFF)
set(PELORN_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=, for example address,undefined")
option(PELORN_FUZZ "Instrument everything for libFuzzer and build the harnesses in fuzz/ (clang only)" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_DEBUG "-g1")
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/lib")

add_compile_options(-Wall -Wextra -fno-semantic-interposition "-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=")
if(PELORN_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

if(PELORN_SANITIZERS)
    # The installed package hands the same options on to the applications built against it (src/CMakeLists.txt).
    set(PELORN_SANITIZER_COMPILE_OPTIONS -fsanitize=${PELORN_SANITIZERS} -fno-sanitize-recover=all
                                         -fno-omit-frame-pointer)
    set(PELORN_SANITIZER_LINK_OPTIONS -fsanitize=${PELORN_SANITIZERS})
    add_compile_options(${PELORN_SANITIZER_COMPILE_OPTIONS})
    add_link_options(${PELORN_SANITIZER_LINK_OPTIONS})
endif()

if(PELORN_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "PELORN_FUZZ needs clang, which provides libFuzzer")
    endif()
    # Line tables let a report name the line; the harnesses alone link libFuzzer's main.
    add_compile_options(-fsanitize=fuzzer-no-link -g1)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These two settings let ccache work with precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                    "${CCACHE}")
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

set(PELORN_STANDARD_HEADERS
    <algorithm> <array> <atomic> <cmath> <functional> <map> <memory> <mutex> <optional> <span> <string> <string_view>
    <unordered_map> <vector>)
