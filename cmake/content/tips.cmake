# content/tips/ becomes the text table "Dialogs".

find_package(Python3 REQUIRED COMPONENTS Interpreter)

file(GLOB_RECURSE tip_sources CONFIGURE_DEPENDS ${CONTENT_SOURCE_DIR}/tips/*.table)
set(tip_baker ${CMAKE_SOURCE_DIR}/tools/bake_tips.py)
set(baked_tips ${CONTENT_OUTPUT_DIR}/Data/Dialogs.txt)

add_custom_command(OUTPUT ${baked_tips}
    COMMAND Python3::Interpreter ${tip_baker} ${CONTENT_SOURCE_DIR}/tips ${baked_tips}
    DEPENDS ${tip_baker} ${CMAKE_SOURCE_DIR}/tools/bake_tables.py ${tip_sources}
    COMMENT "Baking tips"
    VERBATIM)

fernhollow_bake(CLAIMS tips OUTPUTS ${baked_tips})
