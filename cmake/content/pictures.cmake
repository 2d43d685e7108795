# content/art/**/*.svg becomes art/*.pix and art/index.tsv.

file(GLOB_RECURSE pictures CONFIGURE_DEPENDS ${CONTENT_SOURCE_DIR}/art/*.svg)
# Rewritten only when the set of pictures changes, so that a removed picture also leaves the index.
file(CONFIGURE OUTPUT ${CONTENT_SCRATCH_DIR}/pictures.txt CONTENT "${pictures}")

add_custom_command(OUTPUT ${CONTENT_OUTPUT_DIR}/art/index.tsv
    COMMAND ${CMAKE_SOURCE_DIR}/tools/art/bake_pictures.py ${CONTENT_SOURCE_DIR}/art ${CONTENT_OUTPUT_DIR}/art
    DEPENDS ${CMAKE_SOURCE_DIR}/tools/art/bake_pictures.py ${CONTENT_SCRATCH_DIR}/pictures.txt ${pictures}
    COMMENT "Baking pictures"
    VERBATIM)
fernhollow_bake(CLAIMS art OUTPUTS ${CONTENT_OUTPUT_DIR}/art/index.tsv)
