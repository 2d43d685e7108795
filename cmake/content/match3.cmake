# content/match3/ becomes match3_configs/: the level list, a seed file for each level, and the mode's other JSON files.

file(GLOB_RECURSE match3_sources CONFIGURE_DEPENDS ${CONTENT_SOURCE_DIR}/match3/*)
set(match3_output ${CONTENT_OUTPUT_DIR}/match3_configs)

add_custom_command(OUTPUT ${match3_output}/levels.json
    COMMAND bake_levels ${CONTENT_SOURCE_DIR}/match3 ${match3_output}
    DEPENDS bake_levels ${match3_sources}
    COMMENT "Baking match-3 levels"
    VERBATIM)
fernhollow_bake(CLAIMS match3 OUTPUTS ${match3_output}/levels.json)
