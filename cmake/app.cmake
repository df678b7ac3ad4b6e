# Qt windows and the platform adapters (Qt, SDL2_mixer). Only this part of the build sees Qt or SDL.
find_package(Qt6 REQUIRED COMPONENTS Widgets Gui Svg SvgWidgets Test)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
set(CMAKE_AUTOMOC ON)
# moc reads our headers only: it need not wait until every library the target links is built, which
# held the Qt windows' compile back until the rest was done.
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

orvane_layer(orvane_adapters HEADERS platform/qt/*.h platform/sdl/*.h SOURCES platform/qt/*.cpp platform/sdl/*.cpp
  LINKS orvane_ports Qt6::Widgets Qt6::Gui Qt6::Svg Qt6::SvgWidgets ${CMAKE_DL_LIBS})
# SDL2_mixer is loaded at run time (platform/sdl/mixer_library.h): its headers are used, the library
# is not linked, so that it and its MIDI player's libraries do not load before the first window.
target_include_directories(orvane_adapters SYSTEM PRIVATE ${SDL2MIXER_INCLUDE_DIRS})
# The keyboard layout under X's key events (platform/qt/qt_keyboard_layout.h), where xkbcommon is.
pkg_check_modules(XKBCOMMON IMPORTED_TARGET xkbcommon xkbcommon-x11)
if(XKBCOMMON_FOUND)
  target_link_libraries(orvane_adapters PRIVATE PkgConfig::XKBCOMMON)
  target_compile_definitions(orvane_adapters PRIVATE ORVANE_HAVE_XKB=1)
endif()

orvane_layer(orvane_app HEADERS app/*.h SOURCES app/*.cpp app/*.h LINKS orvane_flow orvane_adapters)
# One id (reverse-DNS, naming no company) for the desktop entry, the icon, the AppStream file and the windows.
set(ORVANE_APP_ID org.orvane.Orvane)
configure_file(app/app_id.h.in ${ORVANE_LAYER_ROOTS}/orvane_app/app/app_id.h @ONLY)

add_executable(orvane app/main.cpp)
target_link_libraries(orvane PRIVATE orvane_app)
add_dependencies(orvane assets)

file(GLOB ORVANE_QT_TOOLS CONFIGURE_DEPENDS tools/qt/*.cpp)
foreach(src ${ORVANE_QT_TOOLS})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_link_libraries(${name} PRIVATE orvane_app orvane_testkit Qt6::Test)
endforeach()

include(cmake/install.cmake)
