# Debian's hardening flags for every build that is not a sanitizer's or a fuzzer's (those bring
# their own run-time checks, and fortified calls would hide what they look for): stack protector
# and stack clash protection, fortified C library calls where the code is optimised, a position
# independent program, and relocations made read-only at start (RELRO with immediate binding).
# tests/install/check_hardening.sh checks the built program; the package's lintian run shows no
# hardening tag.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

if(ORVANE_SANITIZE OR ORVANE_FUZZ)
  return()
endif()

add_compile_options(-Wformat -Werror=format-security)
foreach(flag -fstack-protector-strong -fstack-clash-protection)
  string(MAKE_C_IDENTIFIER "ORVANE_HAS${flag}" known)
  check_cxx_compiler_flag(${flag} ${known})
  if(${known})
    add_compile_options(${flag})
  endif()
endforeach()

# Fortified calls need the optimiser: a Debug build goes without. Undefined first, so a compiler
# that already defines it gets no warning about a second definition.
add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")

check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_link_options(LINKER:-z,relro LINKER:-z,now)
