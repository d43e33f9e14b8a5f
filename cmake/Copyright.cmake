# The licences, as Debian's machine-readable copyright file: KORVAL's own from LICENSE
# (its copyright line, then its text as the Expat licence paragraph), and the notice of
# the Hershey font built into the program, which must travel with the font data: in
# ${PROJECT_BINARY_DIR}/copyright, for the package and for the browser's site alike.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE korval_license)
if(NOT korval_license MATCHES "^Copyright \\(c\\) ([^\n]+)\n\n(Permission .*)$")
  message(FATAL_ERROR "LICENSE does not start with its copyright line and the MIT licence text")
endif()
set(KORVAL_COPYRIGHT "${CMAKE_MATCH_1}")
string(STRIP "${CMAKE_MATCH_2}" korval_license_text)
# A licence text in a copyright file: every line indented by one space, "." for a blank one.
string(REPLACE "\n\n" "\n.\n" korval_license_text "${korval_license_text}")
string(REPLACE "\n" "\n " KORVAL_EXPAT_TEXT " ${korval_license_text}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/copyright.in ${PROJECT_BINARY_DIR}/copyright @ONLY)
