# Cross-building for 64-bit Windows on Debian with MinGW-w64 (GCC, posix threads).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(tarvelin_target x86_64-w64-mingw32)

set(CMAKE_C_COMPILER /usr/bin/${tarvelin_target}-gcc-posix)
set(CMAKE_CXX_COMPILER /usr/bin/${tarvelin_target}-g++-posix)
set(CMAKE_RC_COMPILER /usr/bin/${tarvelin_target}-windres)
# CMake cannot find the binutils from a compiler name that ends in -posix.
foreach(tool AR RANLIB NM OBJCOPY OBJDUMP STRIP)
    string(TOLOWER ${tool} name)
    set(CMAKE_${tool} /usr/bin/${tarvelin_target}-${name} CACHE FILEPATH "")
endforeach()

# Libraries, headers and packages of the target come from the MinGW sysroot and the prefixes the
# build adds; programs (moc, rcc, …) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${tarvelin_target})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# CTest runs the cross-built tests under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/wine)
