# The installed game and its Debian package, checked from outside (tests/install/*.sh).
add_test(NAME InstalledGameStartsAndWritesOnlyToTheUserFolder
  COMMAND ${CMAKE_SOURCE_DIR}/tests/install/check_installed.sh ${CMAKE_BINARY_DIR} ${ORVANE_APP_ID} ${PROJECT_VERSION})
set_tests_properties(InstalledGameStartsAndWritesOnlyToTheUserFolder PROPERTIES
  ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" TIMEOUT 300)
# The package of a sanitizer build is of no use to anyone: only the plain build makes one, and only
# it is hardened (cmake/hardening.cmake).
if(NOT ORVANE_SANITIZE)
  add_test(NAME GameIsBuiltHardened COMMAND ${CMAKE_SOURCE_DIR}/tests/install/check_hardening.sh $<TARGET_FILE:orvane>)
  add_test(NAME DebianPackageHoldsTheGameAndDeclaresItsNeeds
    COMMAND ${CMAKE_SOURCE_DIR}/tests/install/check_package.sh ${CMAKE_BINARY_DIR} ${ORVANE_APP_ID} ${PROJECT_VERSION})
  set_tests_properties(DebianPackageHoldsTheGameAndDeclaresItsNeeds PROPERTIES TIMEOUT 300)
endif()
# What the configuration refuses: a changelog that does not start with this version, odd addresses.
add_test(NAME ConfigurationRefusesAStaleChangelogAndOddAddresses
  COMMAND ${CMAKE_SOURCE_DIR}/tests/install/check_configure_checks.sh ${CMAKE_SOURCE_DIR} ${PROJECT_VERSION})
