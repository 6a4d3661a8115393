# Builds the module for both platforms and leaves a zip for each in dist/:
#   cmake -P cmake/MakeZips.cmake

cmake_minimum_required(VERSION 3.25)
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH repository)

function(run)
    execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${repository}" COMMAND_ERROR_IS_FATAL ANY)
endfunction()

foreach(preset linux windows)
    run("${CMAKE_COMMAND}" --preset ${preset})
    run("${CMAKE_COMMAND}" --build --preset ${preset} --target Quenox_VST3)
    run("${CMAKE_CPACK_COMMAND}" --config build/${preset}/CPackConfig.cmake -B "${repository}/dist")
endforeach()

file(REMOVE_RECURSE "${repository}/dist/_CPack_Packages")
