# Where the framework needs mending, one of its source files is compiled from a changed copy in the build folder.

# quenox_mended_copy(<result> <file> REPLACE <text> ... [WITH <text>])
# Sets <result> to the path of the copy, or to "" if there is no such file or it holds none of the texts.
function(quenox_mended_copy result file)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "" WITH REPLACE)
    set(${result} "" PARENT_SCOPE)

    if(NOT EXISTS "${file}")
        return()
    endif()

    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
    file(READ "${file}" original)
    set(mended "${original}")

    foreach(text IN LISTS ARG_REPLACE)
        string(REPLACE "${text}" "${ARG_WITH}" mended "${mended}")
    endforeach()

    if(mended STREQUAL original)
        return()
    endif()

    cmake_path(GET file FILENAME name)
    cmake_path(GET file PARENT_PATH folder)
    set(copy "${PROJECT_BINARY_DIR}/framework/${name}")

    file(CONFIGURE OUTPUT "${copy}" CONTENT "@mended@" @ONLY)
    set_source_files_properties("${copy}" PROPERTIES INCLUDE_DIRECTORIES "${folder}")
    set(${result} "${copy}" PARENT_SCOPE)
endfunction()
