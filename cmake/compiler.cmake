# Compiler flags and the compiler cache.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "Fernhollow is built with Clang: configure with `cmake --preset dev`.")
endif()

option(FERNHOLLOW_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(FERNHOLLOW_FUZZ "Build the fuzzer, and the game with the coverage that guides it" OFF)
option(FERNHOLLOW_THREADS "Build with the thread sanitizer, which cannot be combined with the address sanitizer" OFF)

# Every flag lives in one list, because the precompiled headers must be built with exactly the same ones.
set(CMAKE_CXX_FLAGS_DEBUG "")
set(CMAKE_CXX_FLAGS_RELEASE "")
set(FERNHOLLOW_FLAGS
    -std=c++20 -fPIE -pthread -ffp-contract=off
    -Wall -Wextra -Werror -Wno-missing-field-initializers
    -Wno-deprecated-declarations # libstdc++ 12 warns about its own std::stable_sort
    -DGLM_FORCE_CTOR_INIT -DGLM_ENABLE_EXPERIMENTAL -DFMT_SHARED
    -DSPDLOG_COMPILED_LIB -DSPDLOG_SHARED_LIB -DSPDLOG_FMT_EXTERNAL)

if(CMAKE_BUILD_TYPE STREQUAL "Release")
    list(APPEND FERNHOLLOW_FLAGS -DNDEBUG)
    set(FERNHOLLOW_GAME_OPTIMISATION -O2)
    set(FERNHOLLOW_ENGINE_OPTIMISATION -O2)
else()
    list(APPEND FERNHOLLOW_FLAGS -g1 -D_GLIBCXX_ASSERTIONS)
    set(FERNHOLLOW_GAME_OPTIMISATION -O0)
    # Play scripts spend their time in the engine, which seldom changes.
    set(FERNHOLLOW_ENGINE_OPTIMISATION -O1)
endif()

if(FERNHOLLOW_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined)
    if(FERNHOLLOW_FUZZ)
        list(APPEND sanitizers -fsanitize=fuzzer-no-link)
    endif()
    list(APPEND FERNHOLLOW_FLAGS ${sanitizers} -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
endif()

if(FERNHOLLOW_THREADS)
    if(FERNHOLLOW_SANITIZE)
        message(FATAL_ERROR "The thread sanitizer cannot be combined with the address sanitizer.")
    endif()
    list(APPEND FERNHOLLOW_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

add_compile_options(${FERNHOLLOW_FLAGS})
add_link_options(-fuse-ld=mold -pthread)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# With these settings a second checkout hits the cache, so long as no compile definition holds a checkout path.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
