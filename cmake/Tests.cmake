enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

add_layer(test_support tests/support TESTING USES GTest::gtest PkgConfig::DEVICE)
add_layer(test_cases tests TESTING EXCLUDE "/tests/(play|bench|support|fuzz|abuse)/" USES GTest::gmock)

# GCC 12's sanitizer guesses the extent of a loaded library's thread-local block from its address. For the GL driver's,
# a wrong guess can crash the leak check at exit. Leaks are found without it.
set(test_environment ASAN_OPTIONS=intercept_tls_get_addr=0)

# The long runs' own checks are tested beside them.
file(GLOB abuse_tests CONFIGURE_DEPENDS tests/abuse/*Test.cpp)
add_executable(unit_tests tests/support/main.cpp ${abuse_tests})
target_include_directories(unit_tests PRIVATE tests)
target_link_libraries(unit_tests PRIVATE test_cases test_support abusing driver baking ${whole_game} GTest::gtest
                                         GTest::gmock)
add_dependencies(unit_tests data vantreles)
gtest_discover_tests(unit_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                     PROPERTIES TIMEOUT 1200 ENVIRONMENT ${test_environment})

# Each script runs on a few seeds, since what it leaves to chance must hold on any. The first seed's pictures go to
# shots/NAME, the others' to shots/NAME.seedN.
set(play_seeds 1 2 3)
file(GLOB scripts CONFIGURE_DEPENDS tests/play/*.play)
foreach(script ${scripts})
    get_filename_component(name ${script} NAME_WE)
    foreach(seed ${play_seeds})
        set(shots ${CMAKE_BINARY_DIR}/shots/${name})
        if(NOT seed EQUAL 1)
            string(APPEND shots .seed${seed})
        endif()
        add_test(NAME play.${name}.seed${seed} COMMAND playtest ${script} --seed ${seed} --out ${shots})
        set_tests_properties(play.${name}.seed${seed} PROPERTIES TIMEOUT 1200 ENVIRONMENT ${test_environment})
    endforeach()
endforeach()

# The data folder that a script names need not exist yet, even when the script begins by emptying it.
set(new_folder ${CMAKE_BINARY_DIR}/new-data-folder)
add_test(NAME play.new-data-folder
         COMMAND sh -c "rm -rf \"$1\" && printf 'fresh\\nwait 1\\n' | \"$0\" - --data-dir \"$1/data\" --out \"$1/shots\""
                 $<TARGET_FILE:playtest> ${new_folder})
set_tests_properties(play.new-data-folder PROPERTIES TIMEOUT 120 ENVIRONMENT ${test_environment})

# The scripts' build step, on a small project of its own.
add_test(NAME scripts.configure COMMAND bash ${CMAKE_SOURCE_DIR}/tests/scripts/ConfigureTest.sh
                                        ${CMAKE_SOURCE_DIR}/scripts/common.sh)
set_tests_properties(scripts.configure PROPERTIES TIMEOUT 120)

# Short forms of the long runs of rough play; see docs/playtest.md.
add_test(NAME abuse.touches COMMAND abuse --processes 3 touches 9000 --per-seed 1500 --out ${CMAKE_BINARY_DIR}/shots/abuse)
add_test(NAME abuse.kills COMMAND abuse --processes 3 kills 18 --per-folder 3 --windows --window-step 3)
add_test(NAME abuse.soak COMMAND abuse soak 1 --draw-one-frame-in 0)
set_tests_properties(abuse.touches abuse.kills abuse.soak PROPERTIES TIMEOUT 600 ENVIRONMENT ${test_environment})
set_tests_properties(abuse.touches abuse.kills PROPERTIES PROCESSORS 3)
