/*
 * Checks how presets are saved, loaded and stepped through, using real files in temporary and user
 * folders. The saved state serves as the witness in the failure tests: it holds the path of the
 * current preset as well as the values, so one comparison shows that neither has moved. Stepping
 * is checked by the sequence of names it leads through, and warnings by the message box that would
 * have opened.
 */
#include "tests/presets/PresetFixture.h"

using namespace test;

namespace
{
struct PresetFiles : PresetFixture
{
    /** The names of the presets that so many steps lead through; negative for backwards. */
    juce::String step (int steps)
    {
        juce::StringArray names;

        for (auto i = 0; i < std::abs (steps); ++i)
        {
            // The name is noted even if the move failed, so a name that repeats can mean that the
            // position stayed.
            steps > 0 ? presets.loadNextPreset() : presets.loadPreviousPreset();
            names.add (presets.getCurrentPresetName());
        }

        return names.joinIntoString (" ");
    }

    const TemporaryFolder folder;
};

TEST_F (PresetFiles, SavingWritesTheseBytesOverAnyFileAndLoadingBringsThemBack)
{
    const auto file = writeFile (folder / juce::CharPointer_UTF8 ("D\xc3\xbcse"), "older contents");
    setAllParameters();
    presets.savePreset (file);

    // Pins down each byte: CR LF on every platform, the blank line after the declaration and the
    // parameters in the order of their ids.
    EXPECT_EQ (readFile (file), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                "\r\n"
                                "<Tavorlane product=\"Quenox v2\" version=\"2.1.3\">\r\n"
                                "  <Parameters>\r\n"
                                    + allParameterElements ("    ", "\r\n")
                                    + "  </Parameters>\r\n"
                                      "</Tavorlane>\r\n");
    EXPECT_EQ (presets.getCurrentPresetPath(), file.getFullPathName());

    // A new instance starts from the defaults, so equal XML shows that the values came through the
    // file.
    Instance other;
    other.processor.getPresetManager().loadPreset (file);
    EXPECT_EQ (other.processor.getPresetManager().getStateXml().toString(), presets.getStateXml().toString());
}

TEST_F (PresetFiles, TheShippedDefaultPresetIsWhatANewInstanceSaves)
{
    // Nothing is set beforehand, so a changed default value fails here until the shipped file has
    // it too.
    presets.savePreset (folder / "Default.qx");
    EXPECT_EQ (readFile (folder / "Default.qx"),
               readFile (juce::File (juce::CharPointer_UTF8 (QUENOX_DEFAULT_PRESET))));
}

TEST_F (PresetFiles, AFailedSaveLeavesTheOldFileAndTheCurrentPreset)
{
    // This name fits the file system, but that of the temporary file beside it does not.
    const auto longName = folder / (juce::String::repeatedString ("n", 250) + ".qx");
    longName.appendText ("old");
    // Creates a folder called taken.qx with a file inside. Saving to taken.qx then meets a folder,
    // and saving to taken.qx/file/a.qx meets a file where a folder is needed.
    const auto blocker = writeFile (folder / "taken.qx/file", "old");
    const auto writeProtected = writeFile (folder / "protected.qx", "old");
    writeProtected.setReadOnly (true);
    const auto before = saveState();

    for (const auto& target :
         { longName, writeProtected, folder / "taken.qx", blocker.getChildFile ("a.qx"), folder / "missing/a.qx" })
    {
        presets.savePreset (target);
        EXPECT_EQ (saveState(), before) << target.getFullPathName();
    }

    EXPECT_EQ (readFile (longName), "old");
    EXPECT_EQ (readFile (blocker), "old");
    EXPECT_EQ (readFile (writeProtected), "old");
    // The three are the long name, taken.qx and protected.qx. A fourth would be a temporary file
    // left behind, or the missing folder created after all.
    EXPECT_EQ (folder.root.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 3);
    EXPECT_EQ (takeWarning(), "");
    // Windows refuses to delete a read-only file, so the protection is lifted before the test
    // ends.
    writeProtected.setReadOnly (false);
}

TEST_F (PresetFiles, ABadFileChangesNothingAndOnlyAForeignOneIsWarnedAbout)
{
    const std::string parameters = R"(<Parameters><PARAM id="Mix" value="1"/></Parameters>)";
    const juce::String warning = "Tavorlane Quenox v2. Unable to read data from preset \"Other\": incompatible format. "
                                 "Please remove this file from the preset folder.";

    // The first three cannot be parsed, and the fourth names the right product but has no
    // parameters; these stay silent. The last three are well-formed, but the root's name or the
    // product differs, if only in case, or the product is absent.
    const std::pair<std::string, juce::String> cases[] {
        { "no XML", "" },
        { R"(<Tavorlane product="Quenox v2">)" + parameters, "" },
        { "<Tavorlane product=\"Quenox v2\" note=\"\xf0", "" },
        { R"(<Tavorlane product="Quenox v2"><Other/></Tavorlane>)", "" },
        { R"(<tavorlane product="Quenox v2">)" + parameters + "</tavorlane>", warning },
        { R"(<Tavorlane product="quenox v2">)" + parameters + "</Tavorlane>", warning },
        { "<Tavorlane>" + parameters + "</Tavorlane>", warning },
    };

    const auto before = saveState();
    // Has no check of its own: a change or a warning that it caused would fail the first case of
    // the loop.
    presets.loadPreset (folder / "missing.qx");

    for (const auto& [text, expectedWarning] : cases)
    {
        presets.loadPreset (writeFile (folder / "Other.qx", text));
        EXPECT_EQ (takeWarning(), expectedWarning) << text;
        EXPECT_EQ (saveState(), before) << text;
    }
}

TEST_F (PresetFiles, AnyVersionLoadsWithTheSameRulesForValuesAsAState)
{
    setAllParameters();
    presets.loadPreset (writeFile (folder / "a.qx", R"(<Tavorlane version="9" product="Quenox v2"><Parameters>
        <PARAM id="Depth" value="nan"/><PARAM id="Zero" value="1.5"/></Parameters></Tavorlane>)"));

    // Depth was 100 and falls to its default for "nan", Zero takes the file's value, and Mix is
    // not listed and keeps what setAllParameters() gave it.
    EXPECT_EQ (get ("Depth"), 50.0f);
    EXPECT_EQ (get ("Zero"), 1.5f);
    EXPECT_EQ (get ("Mix"), 12.5f);
}

TEST_F (PresetFiles, SteppingIgnoresCaseWrapsAroundAndStaysInItsFolder)
{
    for (const auto* name : { "c.qx", "B.QX", "a.qx", ".hidden.qx", "notes.txt", "a.qx.bak", "inner.qx/d.qx" })
        writePreset (juce::String ("Mine; new/") + name, 1);

    presets.setCurrentPresetPath (system::presetFolderText() + "/Mine; new/A.qx");
    // The order is .hidden, a, B, c, and A.qx counts as a.qx. Five steps from there pass the end
    // once; three back from B pass the start. The text file, the backup and the preset in the
    // inner folder do not appear.
    EXPECT_EQ (step (5), "B c .hidden a B");
    EXPECT_EQ (step (-3), "a .hidden c");
}

TEST_F (PresetFiles, SteppingVisitsEveryFileWhereTwoNamesDifferOnlyInCase)
{
    for (const auto* name : { "User/a.qx", "User/b.qx", "User/A.qx" })
        writePreset (name, 1);

    presets.loadPreset (presetFolder.getChildFile ("User/b.qx"));
    // With case-sensitive names there are three files, and the step from b wraps to the two that
    // read "a". Otherwise the third write replaced the first file, and only a and b take turns.
    EXPECT_EQ (step (3).toLowerCase(), juce::File::areFileNamesCaseSensitive() ? "a a b" : "a b a");
}

TEST_F (PresetFiles, SteppingReloadsASingleFileAndFallsBackToTheDefaultPreset)
{
    const auto only = writePreset ("User/Only.qx", 25);
    presets.loadPreset (only);
    set ("Mix", 50.0f);
    // A single file is its own neighbour, so the step loads it again and undoes the change of Mix
    // to 50.
    EXPECT_EQ (step (-1), "Only");
    EXPECT_EQ (get ("Mix"), 25.0f);

    only.deleteFile();
    EXPECT_EQ (step (1), "Only") << "there is no default preset yet";

    writePreset ("Factory/Default.qx", 75);
    EXPECT_EQ (step (1), "Default");
    EXPECT_EQ (get ("Mix"), 75.0f);
}

TEST_F (PresetFiles, ABadFileCannotBeSteppedPast)
{
    writePreset ("Factory/Default.qx", 1);
    writeFile (presetFolder.getChildFile ("Factory/Empty.qx"), "");
    writePreset ("Factory/Wide.qx", 2);

    // A failed load leaves the current preset as it was, so the next step starts from the same
    // place and meets Empty again. Backwards, the first step wraps from Default to Wide, and the
    // second is stopped by Empty.
    EXPECT_EQ (step (2), "Default Default");
    EXPECT_EQ (step (-2), "Wide Wide");
}
} // namespace
