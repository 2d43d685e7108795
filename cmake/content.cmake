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
