# Programs the build runs itself: the font table generator, the icon's drawer.
#
# A native build builds and runs them in place, and the browser build runs its own under node,
# which the page's build needs anyway (cmake/Web.cmake). The Windows build makes them for this
# machine instead, with its native compiler, in a sub-build of this same source tree that
# builds them and nothing else (KORVAL_BUILD_TOOLS_ONLY, in build-tools/ of the build
# directory): so korval.exe is built with the cross compiler alone, never with Wine.
#
# korval_build_tool(NAME SOURCES... [LIBRARIES...]) declares such a program;
# korval_build_tool_command(NAME VAR) sets VAR to the command that runs it, which is also what
# a custom command that runs it DEPENDS on.

if(WIN32 AND CMAKE_CROSSCOMPILING)
  set(KORVAL_BUILD_TOOLS_DIR ${PROJECT_BINARY_DIR}/build-tools)
endif()

function(korval_build_tool name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  if(KORVAL_BUILD_TOOLS_DIR)
    # The sub-build has the same folders, so the program lies where a native build puts it.
    file(RELATIVE_PATH folder ${PROJECT_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR})
    set(command ${KORVAL_BUILD_TOOLS_DIR}/${folder}/${name})
    set_property(GLOBAL APPEND PROPERTY KORVAL_BUILD_TOOLS ${name})
    set_property(GLOBAL APPEND PROPERTY KORVAL_BUILD_TOOL_FILES ${command})
  else()
    # Built where a custom command needs it, never as part of the program.
    add_executable(${name} EXCLUDE_FROM_ALL ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    if(EMSCRIPTEN)
      korval_node_program(${name})
    endif()
    set(command ${name})
  endif()
  set_property(GLOBAL PROPERTY KORVAL_BUILD_TOOL_COMMAND_${name} ${command})
endfunction()

function(korval_build_tool_command name var)
  get_property(command GLOBAL PROPERTY KORVAL_BUILD_TOOL_COMMAND_${name})
  if(NOT command)
    message(FATAL_ERROR "No build tool ${name}: korval_build_tool declares it")
  endif()
  set(${var} ${command} PARENT_SCOPE)
endfunction()

# The sub-build, once every tool is declared. It is built on every build, a step that finds
# nothing to do unless a tool's sources changed; what it makes is rewritten only then.
function(korval_add_build_tools_build)
  if(NOT KORVAL_BUILD_TOOLS_DIR)
    return()
  endif()
  get_property(tools GLOBAL PROPERTY KORVAL_BUILD_TOOLS)
  get_property(files GLOBAL PROPERTY KORVAL_BUILD_TOOL_FILES)
  include(ExternalProject)
  ExternalProject_Add(
    korval_build_tools
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${KORVAL_BUILD_TOOLS_DIR}
    PREFIX ${KORVAL_BUILD_TOOLS_DIR}-stamps
    # Built as the native build builds them (-O3 makes GCC 12 warn falsely in std::string).
    CMAKE_ARGS -DKORVAL_BUILD_TOOLS_ONLY=ON -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
               -DKORVAL_WERROR=${KORVAL_WERROR}
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target ${tools}
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${files}
    INSTALL_COMMAND "")
endfunction()
