# Turns content/ into build/<preset>/content/. Each cmake/content/*.cmake is a bake step; whatever no step claims
# is copied as it stands.

set(CONTENT_SOURCE_DIR ${CMAKE_SOURCE_DIR}/content)
set(CONTENT_OUTPUT_DIR ${CMAKE_BINARY_DIR}/content)
# For a bake step's intermediate files, which are not shipped.
set(CONTENT_SCRATCH_DIR ${CMAKE_BINARY_DIR}/bake)

# fernhollow_bake([CLAIMS <folder of content/>...] [OUTPUTS <file of a custom command>...] [TARGETS <target>...])
# Declares a bake step: the folders that it replaces, and what must be built for it.
function(fernhollow_bake)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "CLAIMS;OUTPUTS;TARGETS")
    foreach(kind CLAIMS OUTPUTS TARGETS)
        set_property(GLOBAL APPEND PROPERTY FERNHOLLOW_BAKE_${kind} ${arg_${kind}})
    endforeach()
endfunction()

# Debian's own Python, which sees the modules that apt installs.
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)

# fernhollow_bake_folders(<name> FOLDERS <folder of content/>... SCRIPT <python file> <argument>...)
# The usual bake step: a script that runs whenever a file of its folders is changed, added or removed.
function(fernhollow_bake_folders name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;SCRIPT")
    list(TRANSFORM arg_FOLDERS REPLACE ".+" "${CONTENT_SOURCE_DIR}/\\0/*" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(listing ${CONTENT_SCRATCH_DIR}/${name}.sources)
    file(GENERATE OUTPUT ${listing} CONTENT "${sources}")

    list(POP_FRONT arg_SCRIPT script)
    set(stamp ${CONTENT_SCRATCH_DIR}/${name}.done)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CONTENT_OUTPUT_DIR}
        COMMAND ${PYTHON} ${CMAKE_SOURCE_DIR}/${script} ${arg_SCRIPT}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${CMAKE_SOURCE_DIR}/${script} ${listing} ${sources}
        COMMENT "Baking ${name}"
        VERBATIM)
    fernhollow_bake(CLAIMS ${arg_FOLDERS} OUTPUTS ${stamp})
endfunction()

function(fernhollow_add_content_target)
    file(GLOB steps CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/content/*.cmake)
    foreach(step IN LISTS steps)
        include(${step})
    endforeach()

    foreach(kind CLAIMS OUTPUTS TARGETS)
        get_property(${kind} GLOBAL PROPERTY FERNHOLLOW_BAKE_${kind})
    endforeach()
    list(JOIN CLAIMS "|" claimed)

    add_custom_target(content ALL
        COMMAND ${CMAKE_COMMAND} -DFROM=${CONTENT_SOURCE_DIR} -DTO=${CONTENT_OUTPUT_DIR} -DEXCEPT=${claimed}
                -DRECORD=${CONTENT_SCRATCH_DIR}/copied.txt -P ${CMAKE_SOURCE_DIR}/cmake/mirror_folder.cmake
        DEPENDS ${OUTPUTS}
        COMMENT "Copying content"
        VERBATIM)
    if(TARGETS)
        add_dependencies(content ${TARGETS})
    endif()
endfunction()
