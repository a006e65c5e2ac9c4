# windows-toolchain.cmake -- cross-building for 64-bit Windows with Debian's mingw-w64.
# The -posix compilers (the plain ones lack std::thread and std::mutex); the target's libraries
# come from mingw-w64's own folder and from ZEDORIA_LIBS, the prefix of scripts/build-libs.sh
# windows; programs (code generators, the tools) from the build machine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ZEDORIA_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZEDORIA_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZEDORIA_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ZEDORIA_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${ZEDORIA_TRIPLE} ${ZEDORIA_LIBS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config sees the target's .pc files only, never the build machine's.
set(ENV{PKG_CONFIG_LIBDIR} "${ZEDORIA_LIBS}/lib/pkgconfig:/usr/${ZEDORIA_TRIPLE}/lib/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
# Programs link the C and C++ runtimes statically (no libstdc++, libgcc or winpthread DLLs to
# ship); their only DLLs beside the system's are SDL's and SDL_mixer's. zlib is Debian's static one.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(ZLIB_LIBRARY /usr/${ZEDORIA_TRIPLE}/lib/libz.a CACHE FILEPATH "zlib, static")
set(ZLIB_INCLUDE_DIR /usr/${ZEDORIA_TRIPLE}/include CACHE PATH "zlib's headers")
