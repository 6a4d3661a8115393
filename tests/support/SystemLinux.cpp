#include "tests/support/System.h"

#include <dlfcn.h>

namespace test::system
{
bool isolateUserFolders (const juce::File& scratchFolder)
{
    // The key to the display stays in the real home.
    setenv ("XAUTHORITY", juce::File ("~/.Xauthority").getFullPathName().toRawUTF8(), false);
    return setenv ("HOME", scratchFolder.getFullPathName().toRawUTF8(), true) == 0;
}

bool isLoaded (const juce::File& library)
{
    auto* handle = dlopen (library.getFullPathName().toRawUTF8(), RTLD_LAZY | RTLD_NOLOAD);

    if (handle != nullptr)
        dlclose (handle);

    return handle != nullptr;
}
} // namespace test::system
