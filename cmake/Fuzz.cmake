# Fuzz targets: each file in tests/fuzz feeds its input to one reader of outside bytes. The fuzz preset links them
# with libFuzzer, and scripts/fuzz runs them. The test build links them with a replay instead, and tests each over
# its seeds: those in tests/fuzz/corpus and the baked files named below.
file(GLOB fuzz_targets CONFIGURE_DEPENDS tests/fuzz/*.cpp)
add_library(fuzz_support OBJECT tests/fuzz/support/Fuzzing.cpp tests/support/LoopbackServer.cpp)
target_include_directories(fuzz_support PRIVATE src tests)
target_link_libraries(fuzz_support PRIVATE fmt::fmt)

set(fuzz_seeds_ConfigFile ${CMAKE_BINARY_DIR}/data/Config/Config.data)
set(fuzz_seeds_Settings ${CMAKE_BINARY_DIR}/data/Settings/defaults.ini)

foreach(target ${fuzz_targets})
    get_filename_component(name ${target} NAME_WE)
    add_executable(fuzz_${name} ${target} $<TARGET_OBJECTS:fuzz_support>)
    target_include_directories(fuzz_${name} PRIVATE tests)
    target_link_libraries(fuzz_${name} PRIVATE driver ${whole_game})
    add_dependencies(fuzz_${name} data)
    if(VANTRELES_FUZZ)
        target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    else()
        target_sources(fuzz_${name} PRIVATE tests/fuzz/support/Replay.cpp)
        add_test(NAME fuzz.${name} COMMAND fuzz_${name} ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${name} ${fuzz_seeds_${name}})
        set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 600 ENVIRONMENT ${test_environment})
    endif()
endforeach()
