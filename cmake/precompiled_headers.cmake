# Precompiled headers, built once into the user's cache folder and shared by every checkout.
# CMake's own target_precompile_headers would put them in the build tree, where they defeat the compiler cache.

if(DEFINED ENV{XDG_CACHE_HOME})
    set(pch_root $ENV{XDG_CACHE_HOME}/fernhollow/pch)
elseif(DEFINED ENV{HOME})
    set(pch_root $ENV{HOME}/.cache/fernhollow/pch)
else()
    set(pch_root ${CMAKE_BINARY_DIR}/pch)
endif()

# Builds `text` at an optimisation level unless the cache has it, and makes the interface target `name` that uses it.
# Further arguments are the headers of src/ that the text pulls in. A shared header cannot point into one checkout, so
# they are copied beside it, and the copies stand in for them.
function(fernhollow_precompile name optimisation text)
    set(flags ${FERNHOLLOW_FLAGS} ${optimisation})
    set(inputs "${text} ${flags} ${CMAKE_CXX_COMPILER} ${CMAKE_CXX_COMPILER_VERSION} ${pch_library_sizes}")
    foreach(own IN LISTS ARGN)
        file(SHA256 ${CMAKE_SOURCE_DIR}/src/${own} digest)
        string(APPEND inputs " ${digest}")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${own})
    endforeach()
    string(SHA256 key "${inputs}")
    string(SUBSTRING ${key} 0 16 key)
    set(header ${pch_root}/${key}/precompiled.h)

    file(LOCK ${pch_root}/${key} DIRECTORY GUARD FUNCTION)
    if(NOT EXISTS ${header}.pch OR NOT EXISTS ${header}.pch.sum)
        message(STATUS "Precompiling ${name}")
        file(WRITE ${header} "${text}")
        foreach(own IN LISTS ARGN)
            cmake_path(GET own PARENT_PATH folder)
            file(COPY ${CMAKE_SOURCE_DIR}/src/${own} DESTINATION ${pch_root}/${key}/${folder})
        endforeach()
        execute_process(
            COMMAND ${CMAKE_CXX_COMPILER} ${flags} -I${pch_root}/${key} -x c++-header -fpch-instantiate-templates
                    -Xclang -fno-pch-timestamp ${header} -o ${header}.pch
            COMMAND_ERROR_IS_FATAL ANY)
        file(WRITE ${header}.pch.sum ${key}) # ccache hashes this in place of the large file
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header}.pch.sum)

    add_library(${name} INTERFACE)
    if(ARGN)
        target_include_directories(${name} INTERFACE ${pch_root}/${key})
    endif()
    target_compile_options(${name} INTERFACE
        ${optimisation} "SHELL:-Xclang -fno-pch-timestamp" "SHELL:-include-pch \"${header}.pch\"")
    target_link_libraries(${name} INTERFACE fernhollow_libraries)
endfunction()

set(pch_source ${CMAKE_CURRENT_LIST_DIR}/precompiled.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${pch_source})
file(READ ${pch_source} pch_text)

# Clang refuses a precompiled header once a system header in it has changed size, so the sizes are part of the key.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${FERNHOLLOW_FLAGS} -x c++-header -M -include gmock/gmock.h -
                INPUT_FILE ${pch_source} OUTPUT_VARIABLE pch_rule COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "/[^ \n]+" pch_inputs "${pch_rule}")
foreach(input IN LISTS pch_inputs)
    file(SIZE ${input} size)
    string(APPEND pch_library_sizes " ${size}")
endforeach()

# The headers behind the prelude are two fifths of the time that a game source takes, and they seldom change.
file(STRINGS ${CMAKE_SOURCE_DIR}/src/engine/prelude.h prelude_includes REGEX "^#include")
list(JOIN prelude_includes "\n" prelude_text)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${FERNHOLLOW_FLAGS} -I. -x c++-header -MM engine/prelude.h
                WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/src OUTPUT_VARIABLE prelude_rule COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "engine/[^ \n]+" prelude_headers "${prelude_rule}")
set(game_text "${pch_text}${prelude_text}\n")

fernhollow_precompile(fernhollow_engine_options ${FERNHOLLOW_ENGINE_OPTIMISATION} "${pch_text}")
fernhollow_precompile(fernhollow_game_options ${FERNHOLLOW_GAME_OPTIMISATION} "${game_text}" ${prelude_headers})
fernhollow_precompile(fernhollow_test_options -O0
    "${game_text}#define GTEST_HAS_PTHREAD 1\n#include <gmock/gmock.h>\n#include <gtest/gtest.h>\n" ${prelude_headers})
