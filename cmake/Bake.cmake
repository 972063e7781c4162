# The bake tool, and the target `data` that runs it on every build. It is quick when nothing has changed.

# Pixels and samples are too slow unoptimised, whatever the preset. GCC 12 sees overlaps in std::string that are none.
target_compile_options(baking_objects PRIVATE -O2 -Wno-restrict)

# The tool carries a digest of each of its sources, so that the cache never hands out what other code has made.
file(GLOB_RECURSE bake_code CONFIGURE_DEPENDS src/bake/* src/engine/core/* src/game/config/Rows.h
    src/game/rules/BattleUnitType.h src/game/rules/PropType.h)
string(REPLACE "${CMAKE_SOURCE_DIR}/" "" bake_code_names "${bake_code}")
set(bake_listing ${CMAKE_BINARY_DIR}/BakeListing.cpp)
add_custom_command(
    OUTPUT ${bake_listing}
    COMMAND ${CMAKE_COMMAND} "-DFILES=${bake_code_names}" -DOUT=${bake_listing} -P cmake/BakeListing.cmake
    DEPENDS ${bake_code} cmake/BakeListing.cmake
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    VERBATIM)

add_executable(bake src/bake/main.cpp ${bake_listing})
target_link_libraries(bake PRIVATE baking core)

# The drawing and font libraries keep their caches to the end, which the leak checker would report.
add_custom_target(data ALL COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:bake> USES_TERMINAL)
add_dependencies(data bake)
