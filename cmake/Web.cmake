# The browser build (preset `web`): the program as WebAssembly for the page in web/, with
# Debian's Emscripten and its CMake toolchain file.

# The build reads files of the build machine (the Hershey font, the page's font), which the
# toolchain would otherwise look for only inside Emscripten's own sysroot.
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)

# The program's faults are C++ exceptions, caught where the native build catches them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Emscripten's JavaScript optimiser, run at every optimised link, needs the acorn module.
# Debian's node finds Debian's modules itself; another node on PATH (NodeSource's, say) does
# not, so the link is told where node-acorn put it.
execute_process(COMMAND dpkg -L node-acorn OUTPUT_VARIABLE korval_acorn_files ERROR_QUIET)
string(REGEX MATCH "[^\n]*/acorn/package\\.json" korval_acorn_package "${korval_acorn_files}")
if(NOT korval_acorn_package)
  message(FATAL_ERROR "The browser build needs Debian's node-acorn (scripts/packages.txt)")
endif()
get_filename_component(KORVAL_NODE_MODULES ${korval_acorn_package} DIRECTORY)
get_filename_component(KORVAL_NODE_MODULES ${KORVAL_NODE_MODULES} DIRECTORY)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${KORVAL_NODE_MODULES})

# A program the build runs under node (the font tools): it reads and writes the build
# machine's files, and its WebAssembly is compiled at once, since Emscripten 3.1.6 would
# fetch() the .wasm as a URL on a node that has fetch.
function(korval_node_program target)
  target_link_options(${target} PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node
                      -sWASM_ASYNC_COMPILATION=0 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1)
endfunction()
