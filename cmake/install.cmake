# cmake --install: the game in bin/ and its data in share/orvane/ (the game finds them at
# ../share/orvane from its own folder); the manual page, the licence and the changelog; and what a
# desktop needs to list it: the desktop entry, the icon and the AppStream metadata, all three named
# after the application id.
#
# The Debian package (cpack, scripts/package.sh) holds the same files under /usr, except that the
# program is in /usr/games, where Debian keeps games, and its desktop entry starts it by that full
# path (a desktop session's PATH need not hold /usr/games). So the program and its desktop entry
# come in two components: "prefix", which cmake --install installs, and "debian", which only cpack
# does. Everything else is "common".
set(ORVANE_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Fields for addresses the project has are filled in; the others are left out.
set(ORVANE_METAINFO_URLS "")
set(ORVANE_COPYRIGHT_CONTACTS "")
if(ORVANE_HOMEPAGE)
  set(ORVANE_METAINFO_URLS "  <url type=\"homepage\">${ORVANE_HOMEPAGE}</url>\n")
  set(ORVANE_COPYRIGHT_CONTACTS "Source: ${ORVANE_HOMEPAGE}\n")
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ORVANE_HOMEPAGE})
endif()
if(ORVANE_MAIL)
  string(APPEND ORVANE_COPYRIGHT_CONTACTS "Upstream-Contact: Pellion <${ORVANE_MAIL}>\n")
endif()

set(ORVANE_METAINFO_FILE ${ORVANE_PACKAGING_DIR}/${ORVANE_APP_ID}.metainfo.xml)
configure_file(packaging/orvane.metainfo.xml.in ${ORVANE_METAINFO_FILE} @ONLY)
foreach(component prefix debian)
  set(ORVANE_DESKTOP_EXEC orvane)
  if(component STREQUAL debian)
    set(ORVANE_DESKTOP_EXEC /usr/games/orvane)
  endif()
  configure_file(packaging/orvane.desktop.in ${ORVANE_PACKAGING_DIR}/${component}/${ORVANE_APP_ID}.desktop @ONLY)
endforeach()
include(cmake/package_documents.cmake)

install(TARGETS orvane RUNTIME DESTINATION bin COMPONENT prefix)
install(FILES ${ORVANE_PACKAGING_DIR}/prefix/${ORVANE_APP_ID}.desktop DESTINATION share/applications COMPONENT prefix)
install(TARGETS orvane RUNTIME DESTINATION games COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${ORVANE_PACKAGING_DIR}/debian/${ORVANE_APP_ID}.desktop DESTINATION share/applications
  COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${ORVANE_ASSET_FILES} DESTINATION share/orvane COMPONENT common)
install(FILES ${CMAKE_BINARY_DIR}/bin/orvane_icon.svg DESTINATION share/icons/hicolor/scalable/apps
  RENAME ${ORVANE_APP_ID}.svg COMPONENT common)
install(FILES ${ORVANE_METAINFO_FILE} DESTINATION share/metainfo COMPONENT common)
install(FILES ${ORVANE_MANUAL_PAGE} DESTINATION share/man/man6 COMPONENT common)
install(FILES ${ORVANE_COPYRIGHT_FILE} ${ORVANE_CHANGELOG_FILE} DESTINATION share/doc/orvane COMPONENT common)

# cpack: one Debian package of the common part and the debian part, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvane)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};Orvane;common;/;${CMAKE_BINARY_DIR};Orvane;debian;/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Debian wants a maintainer with a mail address; without one of the project's own, the reserved
# example domain stands there (it is nowhere the player looks).
if(ORVANE_MAIL)
  set(CPACK_PACKAGE_CONTACT "Pellion <${ORVANE_MAIL}>")
else()
  set(CPACK_PACKAGE_CONTACT "Pellion <pellion@example.org>")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "first-person maze game on grids of two, three and four dimensions")
set(CPACK_PACKAGE_DESCRIPTION "Walk a maze from the inside, one cell at a time, on a grid of two,
three or four dimensions. The screen shows the 3-D slice through your cell;
the fourth direction is told in words. Practice mazes by dimension and
grade, or climb an endless tower of random 4-D floors.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The shared libraries the game links are found by dpkg-shlibdeps; what it needs by other means is
# this one list: Qt's SVG plugins (the icon and pictures), SDL2_mixer and SDL2 (loaded at run time,
# for the sound and the controllers, so dpkg-shlibdeps does not see them), the soundfont the tune plays through, the Japanese font and Qt's
# own translations.
set(ORVANE_PACKAGE_DEPENDS libqt6svg6 libsdl2-mixer-2.0-0 libsdl2-2.0-0 timgm6mb-soundfont fonts-ipafont-gothic qt6-translations-l10n)
list(JOIN ORVANE_PACKAGE_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_STRIP_FILES ON)
include(CPack)
