# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (posix threads: the win32
# flavour has no std::mutex or std::thread). ZELVO_CROSS_PREFIX is the folder where
# scripts/windows.sh installed SDL2, SDL2_image, SDL2_mixer and GoogleTest for Windows.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# try_compile projects see the environment, not the cache.
if(ZELVO_CROSS_PREFIX)
  set(ENV{ZELVO_CROSS_PREFIX} "${ZELVO_CROSS_PREFIX}")
else()
  set(ZELVO_CROSS_PREFIX "$ENV{ZELVO_CROSS_PREFIX}")
endif()

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${ZELVO_CROSS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
if(ZELVO_CROSS_PREFIX)
  set(ENV{PKG_CONFIG_LIBDIR} "${ZELVO_CROSS_PREFIX}/lib/pkgconfig")
  set(ENV{PKG_CONFIG_PATH} "")
endif()

# Programs the build runs (the data generator) run under Wine, in the project's prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine.sh)
