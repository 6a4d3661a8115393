/*
 * Checks when settings reach their file: at once if a value changes, at the manager's end if that
 * failed, and not at all over a corrupt file.
 */
#include "presets/SettingsManager.h"
#include "tests/support/UserFolders.h"

#include <gtest/gtest.h>

using namespace test;

namespace
{
struct Settings : testing::Test, UserFolders
{
    static constexpr auto key = "EditorScale";
    const juce::ScopedJuceInitialiser_GUI framework;
};

TEST_F (Settings, AValueIsWrittenAtOnceAndOnlyWhenItChanges)
{
    SettingsManager settings;
    EXPECT_EQ (settings.getValue (key, 1.0), 1.0);
    EXPECT_FALSE (settingsFile.exists());

    settings.setValue (key, 1.5);
    EXPECT_EQ (readFile (settingsFile), settingsText ("1.5"));
    // The first manager is still alive, so a second one can find 1.5 only if setValue() has
    // already written it.
    EXPECT_EQ (SettingsManager().getValue (key, 1.0), 1.5);

    // With the file gone, a needless write of the same value would show by bringing it back.
    settingsFile.deleteFile();
    settings.setValue (key, 1.5);
    EXPECT_FALSE (settingsFile.exists());
}

TEST_F (Settings, ACorruptFileGivesDefaultsAndIsNeverOverwritten)
{
    writeFile (settingsFile, "<PROPERTIES><VAL");

    {
        SettingsManager settings;
        settings.setValue (key, 1.5);
        EXPECT_EQ (settings.getValue (key, 1.0), 1.0);
    }

    EXPECT_EQ (readFile (settingsFile), "<PROPERTIES><VAL");
}

TEST_F (Settings, AValueThatCannotBeWrittenIsKeptAndWrittenAtTheEnd)
{
    // An empty file takes the name of the settings folder, so the folder cannot be created and the
    // write fails.
    const auto fileInPlaceOfTheFolder = writeFile (settingsFile.getParentDirectory(), "");

    {
        SettingsManager settings;
        settings.setValue (key, 1.5);
        EXPECT_EQ (settings.getValue (key, 1.0), 1.5);
        // Clears the way before the scope ends, where the manager's destructor tries again.
        fileInPlaceOfTheFolder.deleteFile();
    }

    EXPECT_EQ (readFile (settingsFile), settingsText ("1.5"));
}
} // namespace
