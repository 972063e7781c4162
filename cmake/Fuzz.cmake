# Fuzz targets: each file in tests/fuzz feeds its input to one reader of outside bytes. Its seeds are the files in
# tests/fuzz/corpus/NAME and the baked files named below. The fuzz preset links the targets with libFuzzer, and
# scripts/fuzz runs them from the seeds that fuzz/NAME.seeds lists. The test build links them with a replay instead,
# and tests each over its seeds.
file(GLOB fuzz_targets CONFIGURE_DEPENDS tests/fuzz/*.cpp)
add_library(fuzz_support OBJECT tests/fuzz/support/Fuzzing.cpp tests/support/GameRoot.cpp
                                tests/support/LoopbackServer.cpp)
target_include_directories(fuzz_support PRIVATE src tests)
target_link_libraries(fuzz_support PRIVATE fmt::fmt)

set(baked_seeds_ConfigFile ${CMAKE_BINARY_DIR}/data/Config/Config.data)
set(baked_seeds_Settings ${CMAKE_BINARY_DIR}/data/Settings/defaults.ini)

foreach(target ${fuzz_targets})
    get_filename_component(name ${target} NAME_WE)
    set(seeds ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${name} ${baked_seeds_${name}})
    add_executable(fuzz_${name} ${target} $<TARGET_OBJECTS:fuzz_support>)
    target_include_directories(fuzz_${name} PRIVATE tests)
    target_link_libraries(fuzz_${name} PRIVATE driver ${whole_game})
    add_dependencies(fuzz_${name} data)
    if(VANTRELES_FUZZ)
        target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
        list(JOIN seeds "\n" lines)
        file(WRITE ${CMAKE_BINARY_DIR}/fuzz/${name}.seeds "${lines}\n")
    else()
        target_sources(fuzz_${name} PRIVATE tests/fuzz/support/Replay.cpp)
        add_test(NAME fuzz.${name} COMMAND fuzz_${name} ${seeds})
        set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 600 ENVIRONMENT ${test_environment})
    endif()
endforeach()
