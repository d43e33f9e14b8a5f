# The Windows build as a diver downloads it: korval-<version>-win64.zip, made by CPack
# (`make windows`), holding korval.exe, README.txt and LICENSE.txt side by side. The two
# texts have CR LF line ends, so that Notepad and every other Windows editor show them.

configure_file(${PROJECT_SOURCE_DIR}/cmake/windows-readme.txt.in ${PROJECT_BINARY_DIR}/README.txt
               @ONLY NEWLINE_STYLE CRLF)

# LICENSE.txt: KORVAL's own licence, then the notice of the Hershey font compiled into the
# program, which its licence asks to travel with the font data; taken as it stands in the
# Debian copyright file's template, so there is one text of it.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE
                                                               ${PROJECT_SOURCE_DIR}/cmake/copyright.in)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE korval_license)
file(READ ${PROJECT_SOURCE_DIR}/cmake/copyright.in korval_copyright)
if(NOT korval_copyright MATCHES "\nLicense: hershey-license\n(.*)\n\nLicense: Expat")
  message(FATAL_ERROR "cmake/copyright.in holds no hershey-license paragraph")
endif()
# A paragraph of the copyright file is indented by one space.
string(REGEX REPLACE "(^|\n) " "\\1" korval_hershey_notice "${CMAKE_MATCH_1}")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/LICENSE.txt CONTENT "${korval_license}
--------------------------------------------------------------------------------

korval.exe holds the Hershey Roman Triplex font (rowmant.jhf of Debian's
hershey-fonts-data) for its welcome page. Its licence:

${korval_hershey_notice}
" @ONLY NEWLINE_STYLE CRLF)

install(TARGETS korval RUNTIME DESTINATION .)
install(FILES ${PROJECT_BINARY_DIR}/README.txt ${PROJECT_BINARY_DIR}/LICENSE.txt DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME korval)
set(CPACK_PACKAGE_VENDOR "KORVAL")
set(CPACK_PACKAGE_FILE_NAME korval-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
include(CPack)
