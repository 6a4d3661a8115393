# What `cmake --install` and the zips hold. Both are laid out to go straight into one folder, the default prefix.

if(WIN32)
    set(default_prefix "C:/Program Files/Common Files")
    set(plugin_folder "VST3")
    set(data_folder "${QUENOX_MAKER}/${QUENOX_PRODUCT}")
else()
    set(default_prefix "$ENV{HOME}")
    set(plugin_folder ".vst3")
    set(data_folder ".local/share/${QUENOX_MAKER}/${QUENOX_PRODUCT}")
endif()

if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
    set_property(CACHE CMAKE_INSTALL_PREFIX PROPERTY VALUE "${default_prefix}")
endif()

install(DIRECTORY "${QUENOX_BUNDLE}" DESTINATION "${plugin_folder}" USE_SOURCE_PERMISSIONS)
install(FILES resources/InterfaceFont-LICENSE.txt DESTINATION "${data_folder}")
install(FILES resources/Default.qx DESTINATION "${data_folder}/Presets/Factory")
install(DIRECTORY DESTINATION "${data_folder}/Presets/User")

set(CPACK_GENERATOR ZIP)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_PACKAGE_FILE_NAME "${PROJECT_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}")
include(CPack)
