# The game looks for its content beside its binary, so both go into one folder and bin/ gets a link.

set(game_folder lib/fernhollow)
install(TARGETS fernhollow DESTINATION ${game_folder})
install(DIRECTORY ${CONTENT_OUTPUT_DIR} DESTINATION ${game_folder})

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/launcher)
file(CREATE_LINK ../${game_folder}/fernhollow ${CMAKE_BINARY_DIR}/launcher/fernhollow SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/launcher/fernhollow DESTINATION bin)
