# The maker's home page and mail address, given when the game is configured:
#   cmake --preset package -DORVANE_HOMEPAGE=https://... -DORVANE_MAIL=name@host
# Both are empty unless given. Without a home page the About box's home link opens the game's own
# help page, and the package and the AppStream file name no home page; without a mail address the
# mail links show their subject to copy. The addresses end up in a C++ string, an XML file and a
# mailto: link, so only plain addresses are taken: a quote, a blank or a "?" in the mail address
# (which would add fields to the mail) stops the configuration with the reason.
#
# Also runs as a script, for the tests: cmake -DORVANE_HOMEPAGE=... -DORVANE_MAIL=... -P this file.

set(ORVANE_HOMEPAGE "" CACHE STRING "The maker's home page (http:// or https://), or empty for none")
set(ORVANE_MAIL "" CACHE STRING "The maker's mail address, or empty for none")

function(orvane_check_addresses homepage mail)
  if(NOT homepage STREQUAL "" AND NOT homepage MATCHES "^https?://[A-Za-z0-9.-]+(:[0-9]+)?(/[A-Za-z0-9._~/%+-]*)?$")
    message(FATAL_ERROR "ORVANE_HOMEPAGE is not a plain http(s) address: ${homepage}")
  endif()
  if(NOT mail STREQUAL "" AND NOT mail MATCHES "^[A-Za-z0-9._+-]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+$")
    message(FATAL_ERROR "ORVANE_MAIL is not a plain mail address: ${mail}")
  endif()
endfunction()

orvane_check_addresses("${ORVANE_HOMEPAGE}" "${ORVANE_MAIL}")
