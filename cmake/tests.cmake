find_package(GTest REQUIRED)
include(GoogleTest)

# Tests may look at every game folder and the testkit (their list holds it); helpers only this suite
# uses live beside the tests in tests/.
get_property(ORVANE_GAME_LIBS GLOBAL PROPERTY ORVANE_GAME_LIBRARIES)
list(REMOVE_ITEM ORVANE_GAME_LIBS orvane_adapters orvane_app)
file(GLOB ORVANE_TEST_SOURCES CONFIGURE_DEPENDS tests/*.cpp)
add_executable(orvane_tests ${ORVANE_TEST_SOURCES})
target_include_directories(orvane_tests PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_definitions(orvane_tests PRIVATE ORVANE_TEST_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures"
  ORVANE_ENGLISH_TRANSLATION="${CMAKE_SOURCE_DIR}/translations/orvane_en.ts")
target_link_libraries(orvane_tests PRIVATE ${ORVANE_GAME_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
add_dependencies(orvane_tests assets)
# Two processes for the whole suite: starting a process per test cost more than the tests, most of
# all under the sanitizers. The monkey tests take as long as all the others together, so they run
# beside them. Every tests/*.cpp joins by itself; a failure prints its test name.
add_test(NAME orvane_tests COMMAND orvane_tests --gtest_brief=1 --gtest_filter=-Monkey.*
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
add_test(NAME orvane_monkey_tests COMMAND orvane_tests --gtest_brief=1 --gtest_filter=Monkey.*
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
# Scratch files in memory where there is such a folder: the saves' flushes to disk were most of
# the suite's time, and what they guard against is not what the tests look at.
set(ORVANE_TEST_TMPDIR "")
if(EXISTS /dev/shm)
  set(ORVANE_TEST_TMPDIR "TMPDIR=/dev/shm")
endif()
set_tests_properties(orvane_tests orvane_monkey_tests PROPERTIES ENVIRONMENT "${ORVANE_TEST_TMPDIR}")

if(ORVANE_APP)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
  # Window smoke tests and adapter tests: one executable each, run headless.
  file(GLOB ORVANE_QT_TESTS CONFIGURE_DEPENDS tests/qt/*.cpp)
  foreach(src ${ORVANE_QT_TESTS})
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE orvane_app orvane_fakes orvane_testkit Qt6::Test)
    add_dependencies(${name} assets orvane_lrelease)
    if(name STREQUAL "sdl_music_test")  # it asks the mixer itself what plays
      target_link_libraries(${name} PRIVATE PkgConfig::SDL2MIXER)
    endif()
    if(name STREQUAL "gamepad_test")  # it plugs SDL's virtual controllers in
      target_link_libraries(${name} PRIVATE PkgConfig::SDL2)
    endif()
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0;${ORVANE_TEST_TMPDIR}")
  endforeach()
  target_compile_definitions(translation_words_test PRIVATE
    ORVANE_ENGLISH_TRANSLATION="${CMAKE_SOURCE_DIR}/translations/orvane_en.ts")
endif()

if(ORVANE_APP)
  # The game on hostile files where its files go: each run ends by itself, and under the sanitizers
  # (the asan preset) without a report, leaks included; what outside libraries keep until exit is
  # suppressed by name in the reviewed list.
  add_test(NAME HostileFilesEndCleanly COMMAND ${CMAKE_SOURCE_DIR}/tests/sanitizers/hostile_files.sh ${CMAKE_BINARY_DIR}/bin)
  set_tests_properties(HostileFilesEndCleanly PROPERTIES TIMEOUT 900 ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=1;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/sanitizers/leak_suppressions.txt;${ORVANE_TEST_TMPDIR}")

  # Every text the game shows is translated into English: nothing new, vanished or unfinished.
  add_test(NAME EveryTextHasAFinishedEnglishTranslation
    COMMAND ${CMAKE_SOURCE_DIR}/tests/translations/check_complete.sh ${CMAKE_SOURCE_DIR}
      $<TARGET_FILE:Qt6::lupdate> $<TARGET_FILE:Qt6::lrelease>)
endif()

# The set-up script installs exactly what is missing on any machine, proved with a fake package
# database (this machine has every package, so a fault there would hide). Once is enough: the
# sanitizers have nothing to look at in a shell script.
if(NOT ORVANE_SANITIZE)
  add_test(NAME SetupInstallsWhatIsMissing COMMAND ${CMAKE_SOURCE_DIR}/tests/setup/check_setup.sh ${CMAKE_SOURCE_DIR})
endif()

# The layers hold: a file of view/ that includes the game object does not compile.
add_library(wrong_way_include EXCLUDE_FROM_ALL tests/layers/view_includes_game.cpp)
target_link_libraries(wrong_way_include PRIVATE orvane_view)
add_test(NAME LayersRefuseAWrongWayInclude
  COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target wrong_way_include)
set_tests_properties(LayersRefuseAWrongWayInclude PROPERTIES
  PASS_REGULAR_EXPRESSION "flow/game\\.h: No such file|'flow/game\\.h' file not found")

if(ORVANE_APP)
  include(cmake/install_tests.cmake)
endif()

# Saves killed at random moments by a parent process: a program of its own, since it forks.
add_executable(save_kill_test tests/kill/save_kill_test.cpp)
target_include_directories(save_kill_test PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(save_kill_test PRIVATE orvane_flow orvane_files orvane_testkit GTest::gtest GTest::gtest_main)
add_test(NAME KillDuringSave COMMAND save_kill_test)
# In memory as well: a kill ends the process, not the machine, so what a save must survive here is
# the same on any file system, and the disk's flushes made it the slowest test by far.
set_tests_properties(KillDuringSave PROPERTIES TIMEOUT 120 ENVIRONMENT "${ORVANE_TEST_TMPDIR}")

# Two games saving into the same files at once, as two processes.
add_executable(two_games_test tests/kill/two_games_test.cpp)
target_include_directories(two_games_test PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(two_games_test PRIVATE orvane_flow orvane_files orvane_testkit GTest::gtest GTest::gtest_main)
add_test(NAME TwoGamesSaving COMMAND two_games_test)
set_tests_properties(TwoGamesSaving PROPERTIES TIMEOUT 120 ENVIRONMENT "${ORVANE_TEST_TMPDIR}")
