# The documents that ship with the game: the manual page, the changelog and the machine-readable
# copyright file. Debian wants the first two compressed with gzip -9n (no name, no time stamp, so
# the same source gives the same package).
set(ORVANE_MANUAL_PAGE ${ORVANE_PACKAGING_DIR}/orvane.6.gz)
set(ORVANE_CHANGELOG_FILE ${ORVANE_PACKAGING_DIR}/changelog.gz)
set(ORVANE_COPYRIGHT_FILE ${ORVANE_PACKAGING_DIR}/copyright)

configure_file(packaging/orvane.6.in ${ORVANE_PACKAGING_DIR}/orvane.6 @ONLY)
add_custom_command(OUTPUT ${ORVANE_MANUAL_PAGE}
  COMMAND gzip -9n -c ${ORVANE_PACKAGING_DIR}/orvane.6 > ${ORVANE_MANUAL_PAGE}
  DEPENDS ${ORVANE_PACKAGING_DIR}/orvane.6
  COMMENT "Compressing the manual page")
add_custom_command(OUTPUT ${ORVANE_CHANGELOG_FILE}
  COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/packaging/changelog > ${ORVANE_CHANGELOG_FILE}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressing the changelog")
add_custom_target(package_documents ALL DEPENDS ${ORVANE_MANUAL_PAGE} ${ORVANE_CHANGELOG_FILE})

# The copyright file names the holder and gives the licence text of LICENSE, indented as the format
# asks (a blank line becomes " .").
file(READ ${CMAKE_SOURCE_DIR}/LICENSE licence)
if(NOT licence MATCHES "\nCopyright \\(c\\) ([^\n]+)\n\n(.*[^\n])\n*$")
  message(FATAL_ERROR "LICENSE: no \"Copyright (c) YEAR NAME\" line followed by the licence text")
endif()
set(ORVANE_COPYRIGHT_HOLDER "${CMAKE_MATCH_1}")
string(REPLACE "\n\n" "\n.\n" licence_text "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " licence_text " ${licence_text}")
set(ORVANE_LICENSE_TEXT "${licence_text}")
configure_file(packaging/copyright.in ${ORVANE_COPYRIGHT_FILE} @ONLY)
