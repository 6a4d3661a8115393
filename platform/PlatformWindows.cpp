#include "platform/Platform.h"

namespace tavorlane::platform
{
const char* presetRoot()
{
    return "C:/Program Files/Common Files/";
}

const char* settingsFolderPrefix()
{
    return "";
}

juce::File fileFromStoredPath (const juce::String& path)
{
    const auto workingFolder = juce::File::getCurrentWorkingDirectory();
    const auto nativePath = path.replaceCharacter ('/', '\\');
    const auto lacksDrive = nativePath.startsWith ("\\") && ! nativePath.startsWith ("\\\\");

    return workingFolder.getChildFile (lacksDrive ? workingFolder.getFullPathName().substring (0, 2) + nativePath
                                                  : nativePath);
}

void revealInFileManager (const juce::File& file)
{
    file.revealToUser();
}
} // namespace tavorlane::platform
