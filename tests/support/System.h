#pragma once

#include <juce_core/juce_core.h>

/** What the tests need from the operating system. There is one implementation for each. */
namespace test::system
{
/** Keeps this process and its children away from the real user's folders. Returns false if it cannot. */
bool isolateUserFolders (const juce::File& scratchFolder);

bool isLoaded (const juce::File& library);
} // namespace test::system
