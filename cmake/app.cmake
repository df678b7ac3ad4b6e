# Qt windows and the platform adapters (Qt, SDL2_mixer). Only this part of the build sees Qt or SDL.
find_package(Qt6 REQUIRED COMPONENTS Widgets Gui Svg SvgWidgets Test)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
set(CMAKE_AUTOMOC ON)

file(GLOB ORVANE_PLATFORM_SOURCES CONFIGURE_DEPENDS platform/qt/*.cpp platform/sdl/*.cpp)
add_library(orvane_platform STATIC ${ORVANE_PLATFORM_SOURCES})
target_link_libraries(orvane_platform PUBLIC orvane_core Qt6::Widgets Qt6::Gui Qt6::Svg Qt6::SvgWidgets PkgConfig::SDL2MIXER)

file(GLOB ORVANE_APP_SOURCES CONFIGURE_DEPENDS app/*.cpp app/*.h)
list(REMOVE_ITEM ORVANE_APP_SOURCES ${CMAKE_SOURCE_DIR}/app/main.cpp)
add_library(orvane_app STATIC ${ORVANE_APP_SOURCES})
target_link_libraries(orvane_app PUBLIC orvane_platform)

add_executable(orvane app/main.cpp)
target_link_libraries(orvane PRIVATE orvane_app)
add_dependencies(orvane assets)

file(GLOB ORVANE_QT_TOOLS CONFIGURE_DEPENDS tools/qt/*.cpp)
foreach(src ${ORVANE_QT_TOOLS})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_link_libraries(${name} PRIVATE orvane_app Qt6::Test)
endforeach()
