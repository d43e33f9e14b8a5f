# Cross build for 64-bit Windows with Debian's mingw-w64 (the posix thread model, for
# std::thread and std::mutex). The build's own generators are made for the build machine
# (cmake/BuildTools.cmake); only the tests run under Wine (CMakeLists.txt).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# <windows.h> brings its core alone, and leaves std::min and std::max alone.
set(CMAKE_CXX_FLAGS_INIT "-DWIN32_LEAN_AND_MEAN -DNOMINMAX")

# The C and C++ runtimes and the thread library linked in: korval.exe runs on a bare
# Windows with no DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
