# The VST3 module. Hosts find it in their projects by the two four-letter codes: never change them.

juce_add_plugin(Quenox
    PRODUCT_NAME "Quenox v2"
    COMPANY_NAME "Tavorlane"
    COMPANY_WEBSITE "https://tavorlane.example"
    BUNDLE_ID "example.tavorlane.quenox"
    PLUGIN_MANUFACTURER_CODE KRMW
    PLUGIN_CODE tqx2
    FORMATS VST3
    VST3_CATEGORIES Fx Modulation)

target_sources(Quenox PRIVATE engine/CreatePluginFilter.cpp)
target_include_directories(Quenox PRIVATE "${PROJECT_SOURCE_DIR}")
target_link_libraries(Quenox PUBLIC quenox_code)

if(NOT MSVC)
    target_link_options(Quenox_VST3 PRIVATE $<$<CONFIG:Release>:-s>)
endif()

get_target_property(QUENOX_BUNDLE Quenox_VST3 JUCE_PLUGIN_ARTEFACT_FILE)
set(QUENOX_BUNDLE "$<GENEX_EVAL:${QUENOX_BUNDLE}>")
