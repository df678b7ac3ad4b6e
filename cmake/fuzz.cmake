# libFuzzer targets: configure with clang (the "fuzz" preset). Each fuzz/*.cpp is one target.
file(GLOB ORVANE_FUZZ_SOURCES CONFIGURE_DEPENDS fuzz/*.cpp)
foreach(src ${ORVANE_FUZZ_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${name} PRIVATE orvane_core)
endforeach()
