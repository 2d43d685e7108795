# The system libraries, gathered in the target `fernhollow_libraries`. scripts/packages.txt names their packages.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SYSTEM REQUIRED
    sdl2 SDL2_mixer SDL2_image glesv2 egl x11
    freetype2 harfbuzz icu-uc icu-i18n
    pugixml zlib libdeflate libmd sqlite3 libcurl fmt spdlog libpqxx)

add_library(fernhollow_libraries INTERFACE)
target_include_directories(fernhollow_libraries SYSTEM INTERFACE ${SYSTEM_INCLUDE_DIRS})
target_include_directories(fernhollow_libraries INTERFACE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(fernhollow_libraries INTERFACE ${SYSTEM_LINK_LIBRARIES})
target_link_options(fernhollow_libraries INTERFACE LINKER:--as-needed)
