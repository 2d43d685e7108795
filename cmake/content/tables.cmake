# content/tables/ and content/config/ become the text assets "net_config" and "remote_config".

find_package(Python3 REQUIRED COMPONENTS Interpreter)

file(GLOB_RECURSE table_sources CONFIGURE_DEPENDS ${CONTENT_SOURCE_DIR}/tables/* ${CONTENT_SOURCE_DIR}/config/*)
# Listing the sources in a file makes the removal of one count as a change.
file(CONFIGURE OUTPUT ${CONTENT_SCRATCH_DIR}/table_sources.txt CONTENT "${table_sources}")

set(table_baker ${CMAKE_SOURCE_DIR}/tools/bake_tables.py)
set(baked_tables ${CONTENT_OUTPUT_DIR}/net_config.json ${CONTENT_OUTPUT_DIR}/remote_config.json)

add_custom_command(OUTPUT ${baked_tables}
    COMMAND Python3::Interpreter ${table_baker} ${CONTENT_SOURCE_DIR} ${CONTENT_OUTPUT_DIR}
    DEPENDS ${table_baker} ${table_sources} ${CONTENT_SCRATCH_DIR}/table_sources.txt
    COMMENT "Baking tables"
    VERBATIM)

fernhollow_bake(CLAIMS tables config OUTPUTS ${baked_tables})
