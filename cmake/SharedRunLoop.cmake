# On Linux the VST3 client notes the host's run loop once for each open editor, but forgets all of those notes when
# one editor closes. The other editors then get no events. The mended client forgets only one.

set(client_folder "${JUCE_MODULES_DIR}/juce_audio_plugin_client")
set(client_source "${client_folder}/juce_audio_plugin_client_VST3.cpp")

# In JUCE 7.0.5 that source only includes the wrapper; in 7.0.9 it holds the code itself.
foreach(candidate "${client_folder}/VST3/juce_VST3_Wrapper.cpp" "${client_source}")
    quenox_mended_copy(client_copy "${candidate}"
        REPLACE "hostRunLoops.erase (runLoop)" WITH "hostRunLoops.extract (runLoop)")

    if(client_copy)
        quenox_take_sources(client_sources juce_audio_plugin_client_VST3)
        list(REMOVE_ITEM client_sources "${client_source}")
        target_sources(juce_audio_plugin_client_VST3 INTERFACE ${client_sources} "${client_copy}")
        break()
    endif()
endforeach()
