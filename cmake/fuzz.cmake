# libFuzzer targets: configure with clang (the "fuzz" preset). Each fuzz/*.cpp is one target.
# The game's code is instrumented too, or libFuzzer would see no coverage of what it fuzzes.
# Undefined behaviour stops the run like a crash (UBSan would otherwise print and go on), so every
# report is a finding with its input saved.
set(ORVANE_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all)
get_property(ORVANE_GAME_LIBS GLOBAL PROPERTY ORVANE_GAME_LIBRARIES)
foreach(lib ${ORVANE_GAME_LIBS})
  get_target_property(kind ${lib} TYPE)
  if(kind STREQUAL "STATIC_LIBRARY")
    target_compile_options(${lib} PRIVATE -fsanitize=fuzzer-no-link ${ORVANE_FUZZ_SANITIZERS})
    target_link_options(${lib} INTERFACE ${ORVANE_FUZZ_SANITIZERS})
  endif()
endforeach()

file(GLOB ORVANE_FUZZ_SOURCES CONFIGURE_DEPENDS fuzz/*.cpp)
foreach(src ${ORVANE_FUZZ_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer ${ORVANE_FUZZ_SANITIZERS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer ${ORVANE_FUZZ_SANITIZERS})
  target_link_libraries(${name} PRIVATE orvane_flow orvane_testkit)
endforeach()
