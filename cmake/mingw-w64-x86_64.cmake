# Cross-building for 64-bit Windows with Debian's MinGW-w64 (package g++-mingw-w64-x86-64-posix).
# The posix flavour, not win32: std::thread, std::mutex and std::jthread need its winpthreads.
#
#   cmake -S . -B out -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake [-DDIVARE_WINDOWS_DEPS=DIR]
#
# DIVARE_WINDOWS_DEPS lists install prefixes of libraries built for Windows (libjpeg-turbo,
# GoogleTest, meshoptimizer, FFmpeg, Qt; scripts/windows fills build-windows/). Only they and the
# MinGW-w64 sysroot are searched for libraries and headers: a host library found by mistake would
# link or fail late.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)
set(CMAKE_AR ${mingw_triple}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${mingw_triple}-gcc-ranlib-posix CACHE FILEPATH "")

# try_compile projects read this file again: hand them the dependency prefixes too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DIVARE_WINDOWS_DEPS DIVARE_WINDOWS_STATIC_RUNTIME)
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
if(DIVARE_WINDOWS_DEPS)
  list(PREPEND CMAKE_FIND_ROOT_PATH ${DIVARE_WINDOWS_DEPS})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER) # build tools (nasm, git) run on the host
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libgcc, libstdc++ and winpthreads linked in, so each .exe runs alone: the tests run from their
# own build folders under Wine, and a user copies one file, with no DLLs to keep beside it. Off for
# programs that load Qt's DLLs (-DDIVARE_WINDOWS_STATIC_RUNTIME=OFF): those take the runtime's DLLs,
# the ones Qt was built with, so that one C++ runtime serves the whole process.
if(NOT DEFINED DIVARE_WINDOWS_STATIC_RUNTIME OR DIVARE_WINDOWS_STATIC_RUNTIME)
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
endif()
