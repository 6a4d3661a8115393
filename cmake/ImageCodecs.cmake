# Debian strips zlib, libpng and libjpeg from JUCE. A JUCE that brings its own needs nothing from this file.

if(EXISTS "${JUCE_MODULES_DIR}/juce_graphics/image_formats/pnglib/png.c")
    return()
endif()

if(NOT MINGW)
    find_package(ZLIB REQUIRED)
    find_package(PNG REQUIRED)
    find_package(JPEG REQUIRED)
    target_link_libraries(quenox_framework PUBLIC ZLIB::ZLIB PNG::PNG JPEG::JPEG)
    return()
endif()

# For MinGW, Debian has zlib but neither image library. The plug-in decodes no image, so the graphics module
# is compiled from a copy of its top-level file in which the two loaders give way to ones that refuse every
# image. The module then refers to no library that Windows lacks.
set(graphics_folder "${JUCE_MODULES_DIR}/juce_graphics")
set(graphics_copy "${PROJECT_BINARY_DIR}/framework/juce_graphics.cpp")

file(READ "${graphics_folder}/juce_graphics.cpp" graphics_text)
string(REPLACE "#include \"image_formats/juce_JPEGLoader.cpp\"" "" graphics_text "${graphics_text}")
string(REPLACE "#include \"image_formats/juce_PNGLoader.cpp\"" "" graphics_text "${graphics_text}")
file(CONFIGURE OUTPUT "${graphics_copy}" CONTENT "@graphics_text@" @ONLY)
set_source_files_properties("${graphics_copy}" PROPERTIES INCLUDE_DIRECTORIES "${graphics_folder}")

list(REMOVE_ITEM framework_sources "${graphics_folder}/juce_graphics.cpp")
list(APPEND framework_sources "${graphics_copy}" "${CMAKE_CURRENT_LIST_DIR}/NoImageCodecs.cpp")
