# One object library for each top folder of src/, named fernhollow_<folder>. `fernhollow_everything` links them all.
# They are object libraries so that the linker keeps the files that only register a component.

add_library(fernhollow_everything INTERFACE)

file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} src/*.cpp)
list(REMOVE_ITEM all_sources src/app/main.cpp src/cloud/main.cpp)
list(TRANSFORM all_sources REPLACE "^src/([^/]+)/.*" "\\1" OUTPUT_VARIABLE modules)
list(REMOVE_DUPLICATES modules)

# A file of placeholder bodies uses none of its class's fields.
set(placeholders ${all_sources})
list(FILTER placeholders INCLUDE REGEX "_pending\\.cpp$")
set_source_files_properties(${placeholders} PROPERTIES COMPILE_OPTIONS -Wno-unused-private-field)

foreach(module IN LISTS modules)
    set(sources ${all_sources})
    list(FILTER sources INCLUDE REGEX "^src/${module}/")
    add_library(fernhollow_${module} OBJECT ${sources})
    if(module STREQUAL "engine")
        target_link_libraries(fernhollow_engine PRIVATE fernhollow_engine_options)
    else()
        target_link_libraries(fernhollow_${module} PRIVATE fernhollow_game_options)
    endif()
    target_sources(fernhollow_everything INTERFACE $<TARGET_OBJECTS:fernhollow_${module}>)
endforeach()

# fernhollow_executable(<name> [OPTIMISED] <source>...)
# A program in build/<preset>/ with the project's flags and libraries. Bake tools are OPTIMISED in every preset.
# Link it to `fernhollow_everything` or `fernhollow_engine` if it needs that code.
function(fernhollow_executable name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "OPTIMISED" "" "")
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    if(arg_OPTIMISED)
        target_link_libraries(${name} PRIVATE fernhollow_engine_options)
    else()
        target_link_libraries(${name} PRIVATE fernhollow_game_options)
    endif()
endfunction()
