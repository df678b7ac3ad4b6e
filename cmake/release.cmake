# The release the build makes: its version is the one in project(VERSION); its date is the date of
# the newest entry of packaging/changelog, which must be the entry for that version. So a new
# version is one edit of project(VERSION) plus its changelog entry, and the package's changelog,
# the AppStream release and the manual page all follow.
#
# Also runs as a script, for the tests: cmake -DCHANGELOG=FILE -DVERSION=X.Y.Z -P cmake/release.cmake
# prints the release date or fails with the reason.

# orvane_release_date(CHANGELOG VERSION OUT_VAR): the date (YYYY-MM-DD) of the changelog's newest
# entry; a fatal error when that entry is not for VERSION or cannot be read.
function(orvane_release_date changelog version out_var)
  if(NOT EXISTS "${changelog}")
    message(FATAL_ERROR "${changelog}: no such file")
  endif()
  file(READ "${changelog}" text)
  if(NOT text MATCHES "^orvane \\(([^)\n]+)\\) ")
    message(FATAL_ERROR "${changelog}: does not start with a changelog heading \"orvane (VERSION) ...\"")
  endif()
  if(NOT CMAKE_MATCH_1 STREQUAL version)
    message(FATAL_ERROR "${changelog}: the newest entry is for ${CMAKE_MATCH_1}, but project(VERSION) "
                        "says ${version}: add an entry for ${version} at the top")
  endif()
  # The newest entry's closing line: " -- Name <address>  Sun, 13 Dec 2026 00:00:00 +0000".
  if(NOT text MATCHES "\n -- [^\n]+>  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "${changelog}: the newest entry has no closing line with its date")
  endif()
  set(day "${CMAKE_MATCH_1}")
  set(month_name "${CMAKE_MATCH_2}")
  set(year "${CMAKE_MATCH_3}")
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(FIND months "${month_name}" month)
  if(month LESS 0)
    message(FATAL_ERROR "${changelog}: the newest entry's date has no such month: ${month_name}")
  endif()
  math(EXPR month "${month} + 1")
  string(REGEX REPLACE "^([0-9])$" "0\\1" month "${month}")
  string(REGEX REPLACE "^([0-9])$" "0\\1" day "${day}")
  set(${out_var} "${year}-${month}-${day}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  orvane_release_date("${CHANGELOG}" "${VERSION}" date)
  message("${date}")
endif()
