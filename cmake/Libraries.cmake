find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(box2d REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer glesv2 freetype2 libpng zlib pugixml)
pkg_check_modules(DEVICE REQUIRED IMPORTED_TARGET sdl2 sqlite3 libcrypto libcurl libnotify)
pkg_check_modules(BAKE REQUIRED IMPORTED_TARGET librsvg-2.0 cairo libpng zlib fluidsynth pugixml)
