# Language and flags, chosen per compiler. Every target made of our own sources links quenox_own_code.

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# A host may hold other plug-ins built on the same framework: none may see our symbols.
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

add_library(quenox_own_code INTERFACE)
target_include_directories(quenox_own_code INTERFACE "${PROJECT_SOURCE_DIR}")

# The order and precision of the arithmetic are part of the sound: no fast-math, no fused multiply-add.
if(MSVC)
    set(CMAKE_MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")
    target_compile_options(quenox_own_code INTERFACE /fp:precise /utf-8 /W4)
else()
    target_compile_options(quenox_own_code INTERFACE
        -ffp-contract=off -fno-fast-math
        -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
        $<$<BOOL:${QUENOX_DEVELOPER}>:-Werror>)
endif()

if(MINGW)
    # Windows has none of MinGW's run-time libraries.
    add_link_options(-static)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # A single "unique" symbol would keep the module from ever being unloaded.
    add_compile_options(-fno-gnu-unique)
endif()

if(QUENOX_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()
