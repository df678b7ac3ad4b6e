# The game's English translation: translations/orvane_en.ts, kept up to date with the code by
# scripts/update_translations.sh, made into orvane_en.qm by Qt's lrelease at build time. The .qm
# lands beside the game and its other data files and is installed with them.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
set(ORVANE_TRANSLATIONS ${CMAKE_SOURCE_DIR}/translations/orvane_en.ts)
set_source_files_properties(${ORVANE_TRANSLATIONS} PROPERTIES OUTPUT_LOCATION ${CMAKE_BINARY_DIR}/bin)
# The target orvane_lrelease makes them; the game depends on it.
qt_add_lrelease(orvane TS_FILES ${ORVANE_TRANSLATIONS} QM_FILES_OUTPUT_VARIABLE ORVANE_TRANSLATION_FILES
  OPTIONS -silent)
install(FILES ${ORVANE_TRANSLATION_FILES} DESTINATION share/orvane COMPONENT common)
