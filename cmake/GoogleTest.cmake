# GoogleTest from Debian's sources: no package has it built for MinGW, or with the sanitizers.

set(GOOGLETEST_SOURCE_DIR "/usr/src/googletest" CACHE PATH "The sources of GoogleTest")
set(BUILD_GMOCK OFF)
set(INSTALL_GTEST OFF)
set(CMAKE_POLICY_DEFAULT_CMP0063 NEW)
set(CMAKE_POLICY_DEFAULT_CMP0077 NEW)
add_subdirectory("${GOOGLETEST_SOURCE_DIR}" "${PROJECT_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)

include(GoogleTest)

# Outside a debugger the framework only prints its assertions and leak reports. Here they fail the test.
set(QUENOX_FAILING_OUTPUT "JUCE Assertion failure|Leaked objects detected|Dangling pointer deletion")

function(quenox_add_tests name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE quenox_test_support ${ARG_LIBRARIES})

    if(CMAKE_CROSSCOMPILING)
        # Wine spends over a second on each process with a window, so there a program is one test.
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES FAIL_REGULAR_EXPRESSION "${QUENOX_FAILING_OUTPUT}")
    else()
        gtest_discover_tests(${name}
            DISCOVERY_MODE PRE_TEST
            DISCOVERY_TIMEOUT 60
            PROPERTIES FAIL_REGULAR_EXPRESSION "${QUENOX_FAILING_OUTPUT}")
    endif()
endfunction()
