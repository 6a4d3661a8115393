/*
 * Answers the Windows side of the platform questions with Win32 calls and the framework's file
 * class. The functions share no state and depend on no order among themselves, except that the
 * module has to be pinned before the message box that needs it is shown.
 */
#include "platform/Platform.h"

#include <windows.h>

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
    // A path such as "/a/b" becomes "\a\b", which names no drive, so the working folder's first
    // two characters, such as "C:", go before it. A path with two leading backslashes names a
    // network share and stays as it is.
    const auto lacksDrive = nativePath.startsWith ("\\") && ! nativePath.startsWith ("\\\\");

    return workingFolder.getChildFile (lacksDrive ? workingFolder.getFullPathName().substring (0, 2) + nativePath
                                                  : nativePath);
}

bool isWriteProtected (const juce::File& file)
{
    const auto attributes = GetFileAttributesW (file.getFullPathName().toWideCharPointer());
    // A failed query returns a value with every bit set, so without the first test a file that
    // does not exist would count as read-only.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

void keepModuleLoadedForMessageBox()
{
    // The box returns into the module whenever the user answers, so the module stays until the process ends.
    static const wchar_t addressInModule {};
    HMODULE module = nullptr;
    GetModuleHandleExW (GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, &addressInModule,
                        &module);
}

void revealInFileManager (const juce::File& file)
{
    file.revealToUser();
}
} // namespace tavorlane::platform
