# Each game folder builds as its own library and sees only its own headers and those of the
# libraries it links: every library gets an include root of its own in the build tree, holding
# links to its headers alone. An include that runs the wrong way ("flow/game.h" from view/, say)
# finds no such file and fails the build.
set(ORVANE_LAYER_ROOTS ${CMAKE_BINARY_DIR}/layers)

# A library compiles as a few large files rather than many small ones ("unity build"): most of
# each small file's time went into the same headers (Qt's above all). Two parts a library, so that
# both cores of a small machine have work; a change recompiles only its part.
function(orvane_unity name)
  set(sources ${ARGN})
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources count)
  math(EXPR batch "(${count} + 1) / 2")
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
endfunction()

# orvane_layer(NAME HEADERS globs... [SOURCES globs...] [LINKS libs...])
function(orvane_layer name)
  cmake_parse_arguments(L "" "" "HEADERS;SOURCES;LINKS" ${ARGN})
  set(root ${ORVANE_LAYER_ROOTS}/${name})
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${L_HEADERS})
  file(REMOVE_RECURSE ${root})
  foreach(h ${headers})
    get_filename_component(dir ${root}/${h} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${h} ${root}/${h} SYMBOLIC COPY_ON_ERROR)
  endforeach()
  file(MAKE_DIRECTORY ${root})
  set(sources)
  if(L_SOURCES)
    file(GLOB sources CONFIGURE_DEPENDS ${L_SOURCES})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")  # a program's main is not part of a library
  endif()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${L_LINKS})
    orvane_unity(${name} ${sources})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${root})
    target_link_libraries(${name} INTERFACE ${L_LINKS})
  endif()
  set_property(GLOBAL APPEND PROPERTY ORVANE_GAME_LIBRARIES ${name})
endfunction()

# Bottom to top. Nothing here includes Qt or SDL.
orvane_layer(orvane_ports HEADERS platform/*.h)
orvane_layer(orvane_fakes HEADERS platform/fake/*.h LINKS orvane_ports)
orvane_layer(orvane_files HEADERS files/*.h SOURCES files/*.cpp LINKS orvane_ports)
orvane_layer(orvane_world HEADERS world/*.h SOURCES world/*.cpp)
orvane_layer(orvane_view HEADERS view/*.h SOURCES view/*.cpp LINKS orvane_world orvane_ports)
orvane_layer(orvane_play HEADERS play/*.h SOURCES play/*.cpp LINKS orvane_world orvane_ports)
orvane_layer(orvane_sound HEADERS sound/*.h SOURCES sound/*.cpp LINKS orvane_files orvane_ports)
orvane_layer(orvane_about HEADERS about/*.h SOURCES about/*.cpp)
orvane_layer(orvane_flow HEADERS flow/*.h SOURCES flow/*.cpp
  LINKS orvane_view orvane_play orvane_sound orvane_about orvane_files orvane_world orvane_ports)

# The version, written once in project(VERSION), for the About box and the help page.
configure_file(about/program_version.h.in ${ORVANE_LAYER_ROOTS}/orvane_about/about/program_version.h @ONLY)
# The maker's addresses, as given when configuring (none unless given).
include(cmake/maker_addresses.cmake)
configure_file(about/maker.h.in ${ORVANE_LAYER_ROOTS}/orvane_about/about/maker.h @ONLY)

# On top of the game: what tests, fuzz targets, tools and benchmarks share (the maze rig, the scratch
# folder, the faked ports). Nothing of the game links it.
orvane_layer(orvane_testkit HEADERS testkit/*.h SOURCES testkit/*.cpp LINKS orvane_flow orvane_fakes)
configure_file(testkit/project_version.h.in ${ORVANE_LAYER_ROOTS}/orvane_testkit/testkit/project_version.h @ONLY)
