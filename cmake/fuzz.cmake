# libFuzzer targets: configure with clang (the "fuzz" preset). Each fuzz/*.cpp is one target.
# The game's code is instrumented too, or libFuzzer would see no coverage of what it fuzzes.
target_compile_options(orvane_core PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
target_link_options(orvane_core INTERFACE -fsanitize=address,undefined)

file(GLOB ORVANE_FUZZ_SOURCES CONFIGURE_DEPENDS fuzz/*.cpp)
foreach(src ${ORVANE_FUZZ_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${name} PRIVATE orvane_core)
endforeach()
