# cmake --install: the game in bin/ and its data in share/orvane/ (the game finds them there, at
# ../share/orvane from its own folder), plus what a desktop needs to list it: the desktop entry, the
# icon and the AppStream metadata, all three named after the application id.
set(ORVANE_RELEASE_DATE 2026-12-13)  # the day of the version in project(VERSION); change them together
set(ORVANE_DESKTOP_FILE ${CMAKE_BINARY_DIR}/packaging/${ORVANE_APP_ID}.desktop)
set(ORVANE_METAINFO_FILE ${CMAKE_BINARY_DIR}/packaging/${ORVANE_APP_ID}.metainfo.xml)
configure_file(packaging/orvane.desktop.in ${ORVANE_DESKTOP_FILE} @ONLY)
configure_file(packaging/orvane.metainfo.xml.in ${ORVANE_METAINFO_FILE} @ONLY)

install(TARGETS orvane RUNTIME DESTINATION bin)
install(FILES ${ORVANE_ASSET_FILES} DESTINATION share/orvane)
install(FILES ${ORVANE_DESKTOP_FILE} DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/bin/orvane_icon.svg DESTINATION share/icons/hicolor/scalable/apps
  RENAME ${ORVANE_APP_ID}.svg)
install(FILES ${ORVANE_METAINFO_FILE} DESTINATION share/metainfo)

# cpack (scripts/package.sh): a Debian package of the same files under /usr. The shared libraries
# it links are found by dpkg-shlibdeps; what it loads by other means is named here: Qt's SVG plugins
# (the icon and pictures), the soundfont the tune plays through, the Japanese font and Qt's own
# translations.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Pellion <pellion@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "first-person maze game on grids of two, three and four dimensions")
set(CPACK_PACKAGE_DESCRIPTION "Walk a maze from the inside, one cell at a time, on a grid of two,
three or four dimensions. The screen shows the 3-D slice through your cell;
the fourth direction is told in words. Practice mazes by dimension and
grade, or climb an endless tower of random 4-D floors.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://orvane.example.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, timgm6mb-soundfont, fonts-ipafont-gothic, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
