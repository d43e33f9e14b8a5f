# korval.exe's resources, which Explorer shows: the icon, drawn as the welcome picture is
# (src/graphics/tools/draw_icon.cpp) in the sizes Windows picks from, and the version
# information of its Properties, from the project's version, summary and copyright line.
# Included where korval.exe is declared (src/app/CMakeLists.txt).

# Debian's ImageMagick (scripts/packages.txt): another `convert` first on PATH may be
# anything else of that name.
find_program(KORVAL_IMAGEMAGICK convert PATHS /usr/bin REQUIRED NO_DEFAULT_PATH)
korval_build_tool_command(draw_icon korval_draw_icon)
set(korval_icon_picture ${CMAKE_CURRENT_BINARY_DIR}/korval-icon.ppm)
set(korval_icon ${CMAKE_CURRENT_BINARY_DIR}/korval.ico)
# 16 and 32 pixels for lists and the title bar, 48 for Explorer's icons, 256 for its large ones
# (PNG inside the .ico, as Windows takes that size).
add_custom_command(
  OUTPUT ${korval_icon}
  COMMAND ${korval_draw_icon} ${korval_icon_picture}
  COMMAND ${KORVAL_IMAGEMAGICK} ${korval_icon_picture} -define icon:auto-resize=256,48,32,16
          ${korval_icon}
  DEPENDS ${korval_draw_icon}
  COMMENT "korval.exe's icon")

# The copyright line of LICENSE, as the Debian package's copyright file has it.
include(${PROJECT_SOURCE_DIR}/cmake/Copyright.cmake)
set(KORVAL_LEGAL_COPYRIGHT "Copyright (c) ${KORVAL_COPYRIGHT}")
# The Debian package's summary, begun with a capital as Explorer shows a description.
string(SUBSTRING "${PROJECT_DESCRIPTION}" 0 1 korval_first)
string(SUBSTRING "${PROJECT_DESCRIPTION}" 1 -1 korval_rest)
string(TOUPPER "${korval_first}" korval_first)
set(KORVAL_FILE_DESCRIPTION "${korval_first}${korval_rest}")
# FILEVERSION has four numbers: 5.4 is 5,4,0,0.
foreach(part MAJOR MINOR PATCH TWEAK)
  set(korval_${part} ${PROJECT_VERSION_${part}})
  if("${korval_${part}}" STREQUAL "")
    set(korval_${part} 0)
  endif()
endforeach()
set(KORVAL_VERSION_NUMBERS "${korval_MAJOR},${korval_MINOR},${korval_PATCH},${korval_TWEAK}")
set(KORVAL_ICON_FILE ${korval_icon})
set(korval_resources ${CMAKE_CURRENT_BINARY_DIR}/korval.rc)
configure_file(${PROJECT_SOURCE_DIR}/cmake/korval.rc.in ${korval_resources} @ONLY)

target_sources(korval PRIVATE ${korval_resources})
# windres reports no included files to the build, so the icon is named here.
set_source_files_properties(${korval_resources} PROPERTIES OBJECT_DEPENDS ${korval_icon})
