#include "tests/support/System.h"

#include <windows.h>

namespace test::system
{
bool isolateUserFolders (const juce::File&)
{
    // The plug-in's folders are fixed on Windows, so the whole profile has to be disposable. scripts/wine sees to it.
    return juce::SystemStats::getEnvironmentVariable ("QUENOX_DISPOSABLE_PROFILE", {}).isNotEmpty();
}

bool isLoaded (const juce::File& library)
{
    return GetModuleHandleW (library.getFullPathName().toWideCharPointer()) != nullptr;
}
} // namespace test::system
