find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB ORVANE_TEST_SOURCES CONFIGURE_DEPENDS tests/*.cpp)
add_executable(orvane_tests ${ORVANE_TEST_SOURCES})
target_link_libraries(orvane_tests PRIVATE orvane_core GTest::gtest GTest::gtest_main GTest::gmock)
add_dependencies(orvane_tests assets)
gtest_discover_tests(orvane_tests WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin DISCOVERY_TIMEOUT 60)

if(ORVANE_APP)
  # Window smoke tests and adapter tests: one executable each, run headless.
  file(GLOB ORVANE_QT_TESTS CONFIGURE_DEPENDS tests/qt/*.cpp)
  foreach(src ${ORVANE_QT_TESTS})
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src})
    target_link_libraries(${name} PRIVATE orvane_app Qt6::Test)
    add_dependencies(${name} assets)
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0")
  endforeach()
endif()
