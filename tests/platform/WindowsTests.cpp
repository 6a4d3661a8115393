/*
 * Checks that the settings file of all users supplies a value while the user has none, and that a
 * change leaves that file as it was.
 */
#include "presets/SettingsManager.h"
#include "tests/support/UserFolders.h"

#include <gtest/gtest.h>

using namespace test;

TEST (WindowsSettings, TheFileOfAllUsersIsAFallbackThatIsNeverWritten)
{
    const UserFolders folders;
    const juce::ScopedJuceInitialiser_GUI framework;
    const auto common = writeFile (*system::commonSettingsFile(), UserFolders::settingsText ("1.25"));

    {
        SettingsManager settings;
        EXPECT_EQ (settings.getValue ("EditorScale", 1.0), 1.25);
        settings.setValue ("EditorScale", 2.0);
    }

    // A new manager reads the files afresh, so 2.0 shows that the user's value wins over the
    // common 1.25.
    EXPECT_EQ (SettingsManager().getValue ("EditorScale", 1.0), 2.0);
    EXPECT_EQ (readFile (common), UserFolders::settingsText ("1.25"));
}
