# Cross-compiles for 64-bit Windows on Debian; what is built runs under Wine.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# JUCE is source code, so the native package serves, but a cross build does not look there by itself.
file(GLOB juce_folder "/usr/lib/*-linux-gnu/cmake/JUCE-*")
set(JUCE_DIR "${juce_folder}" CACHE PATH "The folder that holds JUCEConfig.cmake")

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH repository)
set(CMAKE_CROSSCOMPILING_EMULATOR "${repository}/scripts/wine")

# Turns a path of the build machine into one that a program under Wine can open.
set(QUENOX_TARGET_PATH_PREFIX "Z:")
