# JUCE, compiled once per build folder.
#
# A JUCE module hands its sources to every target that links it, so the plug-in, the host and each test
# program would compile the whole framework again. Here the sources move into static libraries:
#
#   quenox_framework    what everything shares
#   quenox_processors   the processor classes as the plug-in needs them
#   quenox_hosting      the same with VST3 hosting, plus WAV files; never part of the plug-in

find_package(JUCE CONFIG REQUIRED)

# Takes the sources away from the given modules, which keep their headers, definitions and libraries.
function(quenox_take_sources result)
    set(all_sources)
    foreach(module IN LISTS ARGN)
        get_target_property(sources ${module} INTERFACE_SOURCES)
        list(APPEND all_sources ${sources})
        set_property(TARGET ${module} PROPERTY INTERFACE_SOURCES "")
    endforeach()
    set(${result} ${all_sources} PARENT_SCOPE)
endfunction()

quenox_take_sources(framework_sources
    juce_core juce_events juce_data_structures juce_graphics juce_gui_basics juce_gui_extra juce_audio_basics)
quenox_take_sources(processor_sources juce_audio_processors)
quenox_take_sources(audio_file_sources juce_audio_formats)

add_library(quenox_framework STATIC)
target_link_libraries(quenox_framework PUBLIC juce::juce_audio_processors)
target_include_directories(quenox_framework SYSTEM PUBLIC "${JUCE_MODULES_DIR}")
target_compile_definitions(quenox_framework
    PUBLIC
        JUCE_WEB_BROWSER=0
        JUCE_USE_CURL=0
        JUCE_DISPLAY_SPLASH_SCREEN=0
        JUCE_VST3_CAN_REPLACE_VST2=0 # would change the class identifiers
        $<$<CONFIG:Debug>:JUCE_LOG_ASSERTIONS=1>
    PRIVATE
        JUCE_STANDALONE_APPLICATION=0)

include("${CMAKE_CURRENT_LIST_DIR}/MendedCopy.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/ImageCodecs.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/SharedRunLoop.cmake")
target_sources(quenox_framework PRIVATE ${framework_sources})

# For this one module the switch only adds MessageManager::runDispatchLoopUntil, with which tests wait for
# messages. The modules that could open a modal loop inside a host are built without it.
set_source_files_properties("${JUCE_MODULES_DIR}/juce_events/juce_events.cpp"
    PROPERTIES COMPILE_DEFINITIONS JUCE_MODAL_LOOPS_PERMITTED=1)

add_library(quenox_processors STATIC ${processor_sources})
target_link_libraries(quenox_processors PUBLIC quenox_framework)

add_library(quenox_hosting STATIC EXCLUDE_FROM_ALL ${processor_sources} ${audio_file_sources})
target_link_libraries(quenox_hosting PUBLIC quenox_framework juce::juce_audio_formats)
target_include_directories(quenox_hosting SYSTEM PUBLIC
    "${JUCE_MODULES_DIR}/juce_audio_processors/format_types/VST3_SDK")
target_compile_definitions(quenox_hosting PUBLIC JUCE_PLUGINHOST_VST3=1 JUCE_USE_FLAC=0 JUCE_USE_OGGVORBIS=0)
