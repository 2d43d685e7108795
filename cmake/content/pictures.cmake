fernhollow_bake_folders(pictures
    FOLDERS art
    SCRIPT tools/art/bake_pictures.py ${CONTENT_SOURCE_DIR}/art ${CONTENT_OUTPUT_DIR}/art)
