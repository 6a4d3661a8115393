# Installing and unpacking the zip give the same folders, and installing again leaves a user's presets alone.

cmake_minimum_required(VERSION 3.25)

if(PLATFORM STREQUAL "Windows")
    set(module "VST3/Quenox v2.vst3/Contents/x86_64-win/Quenox v2.vst3")
    set(data "Tavorlane/Quenox v2")
else()
    set(module ".vst3/Quenox v2.vst3/Contents/x86_64-linux/Quenox v2.so")
    set(data ".local/share/Tavorlane/Quenox v2")
endif()

function(run)
    execute_process(COMMAND ${ARGN} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endfunction()

set(scratch "${BUILD}/tests/install")
file(REMOVE_RECURSE "${scratch}")

run("${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${scratch}/installed")
run("${CMAKE_CPACK_COMMAND}" --config "${BUILD}/CPackConfig.cmake" -B "${scratch}")
file(ARCHIVE_EXTRACT INPUT "${scratch}/Quenox-2.1.3-${PLATFORM}.zip" DESTINATION "${scratch}/unpacked")

foreach(root installed unpacked)
    foreach(path "${module}" "${data}/InterfaceFont-LICENSE.txt"
            "${data}/Presets/Factory/Default.qx" "${data}/Presets/User")
        if(NOT EXISTS "${scratch}/${root}/${path}")
            message(SEND_ERROR "Missing: ${root}/${path}")
        endif()
    endforeach()
endforeach()

set(own_preset "${scratch}/installed/${data}/Presets/User/Default.qx")
file(WRITE "${own_preset}" "mine")
run("${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${scratch}/installed")
file(READ "${own_preset}" contents)

if(NOT contents STREQUAL "mine")
    message(SEND_ERROR "Installing again changed a user's preset")
endif()

file(REMOVE_RECURSE "${scratch}")
