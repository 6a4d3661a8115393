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
set(graphics_source "${JUCE_MODULES_DIR}/juce_graphics/juce_graphics.cpp")
quenox_mended_copy(graphics_copy "${graphics_source}"
    REPLACE "#include \"image_formats/juce_JPEGLoader.cpp\"" "#include \"image_formats/juce_PNGLoader.cpp\"")

list(REMOVE_ITEM framework_sources "${graphics_source}")
list(APPEND framework_sources "${graphics_copy}" "${CMAKE_CURRENT_LIST_DIR}/NoImageCodecs.cpp")
