find_package(benchmark REQUIRED)
file(GLOB ORVANE_BENCH_SOURCES CONFIGURE_DEPENDS bench/*.cpp)
set(ORVANE_BENCH_LIBS orvane_world orvane_view orvane_play orvane_testkit benchmark::benchmark benchmark::benchmark_main)
if(ORVANE_APP)
  list(APPEND ORVANE_BENCH_LIBS orvane_app)
else()
  list(FILTER ORVANE_BENCH_SOURCES EXCLUDE REGEX "_qt\\.cpp$")
endif()
add_executable(orvane_bench ${ORVANE_BENCH_SOURCES})
target_link_libraries(orvane_bench PRIVATE ${ORVANE_BENCH_LIBS})

# Whole programs for the start-up and pacing figures (scripts/bench.sh runs them).
if(ORVANE_APP)
  # The bare window links Qt alone, to stay the reference; it takes the game's font choice, a
  # header of its own, from the app library's include root.
  add_executable(bare_window bench/programs/bare_window.cpp)
  target_include_directories(bare_window PRIVATE ${CMAKE_SOURCE_DIR}/bench/programs ${ORVANE_LAYER_ROOTS}/orvane_app)
  target_link_libraries(bare_window PRIVATE Qt6::Widgets)
  # What reaches the screen is counted at the X server: its DAMAGE and XTEST extensions.
  pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb xcb-damage xcb-xtest)
  foreach(name game_first_frame step_pacing)
    add_executable(${name} bench/programs/${name}.cpp)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/bench/programs)
    target_link_libraries(${name} PRIVATE orvane_app Qt6::Test)
    add_dependencies(${name} assets)
  endforeach()
  target_link_libraries(step_pacing PRIVATE PkgConfig::XCB)
  # Start-up as the X server sees it: the map event of a program's first window. A key's cost and
  # its way to the screen in the real game, driven by real key events.
  foreach(name first_map key_at_screen)
    add_executable(${name} bench/programs/${name}.cpp)
    target_link_libraries(${name} PRIVATE PkgConfig::XCB)
  endforeach()
endif()
