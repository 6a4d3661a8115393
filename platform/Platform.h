#pragma once

#include <juce_core/juce_core.h>

/** The few things that differ between Windows and Linux. The build picks one implementation. */
namespace tavorlane::platform
{
/** The folder that holds the maker's folder of presets, ending in "/". Safe during static initialisation. */
const char* presetRoot();

/** What has to stand before the maker's folder in the framework's options for the settings file. */
const char* settingsFolderPrefix();

/** The file for a path out of a project, which may be any text and may come from the other platform.

    A path that is not absolute here is taken relative to the working folder.
*/
juce::File fileFromStoredPath (const juce::String& path);

/** Whether the file exists and must not be changed, even if its folder would let it be replaced. */
bool isWriteProtected (const juce::File&);

/** Call this before showing a native message box, which may still be open when the host unloads the module. */
void keepModuleLoadedForMessageBox();

/** Shows the file's place in the file manager. Never runs anything that the path names. */
void revealInFileManager (const juce::File&);
} // namespace tavorlane::platform
