# The Windows build is shipped as a zip instead (cmake/WindowsPackage.cmake).
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackage.cmake)
  return()
endif()

# Installation and the Debian package. `cmake --install` puts the program in bin/, its
# manual page in share/man/man1/ and its copyright file in share/doc/korval/ under the
# prefix; `cpack` (or the `package` target) wraps the same files in a .deb for /usr.
include(GNUInstallDirs)

install(TARGETS korval RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Debian keeps manual pages and changelogs compressed, with gzip -9n: best compression, and no
# name or time stamp in the header, so that the same sources make the same package.
find_program(KORVAL_GZIP gzip REQUIRED)
function(korval_gzip source output)
  add_custom_command(OUTPUT ${output}
                     COMMAND sh -c "\"$0\" -9n -c \"$1\" > \"$2\"" ${KORVAL_GZIP} ${source} ${output}
                     DEPENDS ${source} VERBATIM)
endfunction()
korval_gzip(${PROJECT_SOURCE_DIR}/docs/korval.1 ${PROJECT_BINARY_DIR}/korval.1.gz)
install(FILES ${PROJECT_BINARY_DIR}/korval.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The licences, as Debian's machine-readable copyright file (cmake/Copyright.cmake). It goes
# to share/doc/korval/copyright, where Debian looks for it and where a `make install` under
# /usr/local keeps it next to the program.
include(${PROJECT_SOURCE_DIR}/cmake/Copyright.cmake)
install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(KORVAL_PACKAGE_MAINTAINER "KORVAL maintainers <maintainers@korval.invalid>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korval)
set(CPACK_PACKAGE_VENDOR "KORVAL")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "KORVAL works out partial-pressure fills of a diving cylinder: the ideal
Nitrox or Trimix for a dive, the mixes that the gases at hand allow, and the
pressure to which each gas is to be added, step by step, with real-gas
(Beattie - Bridgeman) or ideal-gas compressibility; when a goal cannot be
made by adding gas, the pressure to drain the cylinder to first. It blends
from any two or three source gases with temperature correction, gas used and
its cost, and tabulates any mix at depth (ppO2, END, gas density). It also
offers an air top-up table, a gas consumption calculator, a Heliair table and
a display of compressibility factors.

It is an interactive, menu-driven program for an 80 x 25 text terminal.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KORVAL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
# The package's changelog, usr/share/doc/korval/changelog.Debian.gz: its first entry is this
# version, KORVAL's own history below it.
configure_file(${PROJECT_SOURCE_DIR}/cmake/changelog.Debian.in ${PROJECT_BINARY_DIR}/changelog.Debian
               @ONLY)
korval_gzip(${PROJECT_BINARY_DIR}/changelog.Debian ${PROJECT_BINARY_DIR}/changelog.Debian.gz)
install(FILES ${PROJECT_BINARY_DIR}/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/cmake/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME korval)
add_custom_target(korval_compressed_docs ALL DEPENDS ${PROJECT_BINARY_DIR}/korval.1.gz
                                                     ${PROJECT_BINARY_DIR}/changelog.Debian.gz)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The Depends line comes from the shared libraries the binary really links (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
