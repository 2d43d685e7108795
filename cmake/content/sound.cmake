fernhollow_bake_folders(sound
    FOLDERS sound
    SCRIPT tools/sound/bake_sound.py ${CONTENT_SOURCE_DIR}/sound ${CONTENT_OUTPUT_DIR}/sound)
