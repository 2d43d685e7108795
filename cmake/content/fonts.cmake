# The fonts come from the system's packages, and are copied so that an installed game carries them along.

set(font_files
    Quicksand-Bold.ttf
    NotoSans-Bold.ttf
    NotoSansThai-Bold.ttf
    NotoSansArabic-Bold.ttf
    NotoSansSymbols2-Regular.ttf
    NotoSansCJK-Bold.ttc
    Symbola_hint.ttf)

foreach(font IN LISTS font_files)
    string(MAKE_C_IDENTIFIER "FONT_${font}" found)
    find_file(${found} ${font}
        PATHS /usr/share/fonts /usr/local/share/fonts
        PATH_SUFFIXES truetype/quicksand truetype/noto opentype/noto truetype/ancient-scripts
        NO_DEFAULT_PATH)
    if(NOT ${found})
        message(FATAL_ERROR "${font} is missing: install fonts-quicksand, fonts-noto-core, fonts-noto-cjk and fonts-symbola.")
    endif()
    add_custom_command(OUTPUT ${CONTENT_OUTPUT_DIR}/fonts/${font}
        COMMAND ${CMAKE_COMMAND} -E copy ${${found}} ${CONTENT_OUTPUT_DIR}/fonts/${font}
        DEPENDS ${${found}}
        COMMENT "Copying ${font}"
        VERBATIM)
    fernhollow_bake(OUTPUTS ${CONTENT_OUTPUT_DIR}/fonts/${font})
endforeach()

# The game's own emoji, drawn in content/emoji_font/, for the faces and flowers that players write in chat and no font
# above has.
fernhollow_bake_folders(emoji_font FOLDERS emoji_font
    SCRIPT tools/fonts/bake_emoji_font.py ${CONTENT_SOURCE_DIR}/emoji_font ${CONTENT_OUTPUT_DIR}/fonts/FernhollowEmoji.otf)
