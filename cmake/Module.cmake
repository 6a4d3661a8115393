# The VST3 module. Hosts find it in their projects by the two four-letter codes: never change them.

set(QUENOX_MAKER "Tavorlane")
set(QUENOX_PRODUCT "Quenox v2")

juce_add_plugin(Quenox
    PRODUCT_NAME "${QUENOX_PRODUCT}"
    COMPANY_NAME "${QUENOX_MAKER}"
    COMPANY_WEBSITE "https://tavorlane.example"
    BUNDLE_ID "example.tavorlane.quenox"
    PLUGIN_MANUFACTURER_CODE KRMW
    PLUGIN_CODE tqx2
    FORMATS VST3
    VST3_CATEGORIES Fx Modulation)

target_sources(Quenox PRIVATE engine/CreatePluginFilter.cpp)
target_include_directories(Quenox PRIVATE "${PROJECT_SOURCE_DIR}")
target_link_libraries(Quenox PUBLIC quenox_code)

# What a screen reader calls the editor. The framework is compiled apart from the module and its definitions.
target_compile_definitions(quenox_framework PRIVATE JucePlugin_Name="${QUENOX_PRODUCT}")

if(NOT MSVC)
    target_link_options(Quenox_VST3 PRIVATE $<$<CONFIG:Release>:-s>)
endif()

# Not every version of JUCE gives a VST3 module a version resource, and two would not link.
get_target_property(module_sources Quenox_VST3 SOURCES)
get_target_property(module_libraries Quenox_VST3 LINK_LIBRARIES)

if(WIN32 AND NOT "${module_sources};${module_libraries}" MATCHES "\\.rc(;|$)|_rc_lib")
    configure_file("${CMAKE_CURRENT_LIST_DIR}/Version.rc.in" Version.rc @ONLY)
    target_sources(Quenox_VST3 PRIVATE "${PROJECT_BINARY_DIR}/Version.rc")
endif()

get_target_property(QUENOX_BUNDLE Quenox_VST3 JUCE_PLUGIN_ARTEFACT_FILE)
set(QUENOX_BUNDLE "$<GENEX_EVAL:${QUENOX_BUNDLE}>")
