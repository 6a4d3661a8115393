/*
 * Drives the preset bar of an open editor with simulated mouse clicks and checks the outcome in
 * the preset manager, the drawn pixels and the files on disk. The fixture writes five small
 * presets and opens the editor, which starts on Factory/Default.qx. Tests that use a file dialog
 * click first and then answer it through answerDialog, which waits until the dialog has reported
 * and delivers the messages, so the preset manager can be read straight afterwards.
 */
#include "tests/editor/EditorFixture.h"

using namespace test;

namespace
{
// Neighbouring buttons are at least 25 pixels apart, so the 20-pixel squares sketched around them
// below do not overlap.
constexpr juce::Point<int> name { 200, 25 }, previous { 291, 26 }, next { 316, 26 }, load { 341, 26 }, save { 368, 26 };

struct PresetBar : EditorFixture
{
    PresetBar()
    {
        // The number is the preset's Mix. It differs in all five, so it tells the three files
        // named Wide.qx apart: 75 in Factory, 25 in User and 0 at the top.
        writePreset ("Factory/Default.qx", 100);
        writePreset ("Factory/Wide.qx", 75);
        writePreset ("Factory/Zoom.qx", 50);
        writePreset ("User/Wide.qx", 25);
        writePreset ("Wide.qx", 0);
        open();
    }

    // The dialogs move the working folder.
    ~PresetBar() override { workingFolder.setAsCurrentWorkingDirectory(); }

    /** A bare name is taken in the folder where the dialog started. Returns the dialog's title and proposal. */
    static juce::String answerDialog (const juce::String& typedName)
    {
        // The wait's condition stores each attempt here and is met once one holds a value. If none
        // does, the caller gets an empty text and not a title.
        std::optional<juce::String> dialog;
        EXPECT_TRUE (waitUntil ([&] { return (dialog = system::answerFileDialog (typedName)).has_value(); }));
        EXPECT_TRUE (waitUntil (system::fileDialogHasReported));
        deliverMessages();
        return dialog.value_or ("");
    }

    juce::String currentPreset() const
    {
        return presets.getCurrentPresetFile().getRelativePathFrom (presetFolder).replaceCharacter ('\\', '/');
    }

    tavorlane::PresetManager& presets = processor.getPresetManager();
    // Initialised before the constructor's body opens the editor, so it holds the folder from
    // before the first dialog.
    const juce::File workingFolder = juce::File::getCurrentWorkingDirectory();
};

TEST_F (PresetBar, TheArrowsStepAndTheNameFollows)
{
    const Picture::Area nameArea { 120, 15, 152, 20 };
    const Picture atFirst { *editor };
    // 120 + 152 / 2 = 196, so the name is centred in its area.
    EXPECT_NEAR (atFirst.boundsOf (light, nameArea).getCentreX(), 196.0f, 1.0f);

    mouse->click (next);
    deliverMessages();
    EXPECT_EQ (currentPreset(), "Factory/Wide.qx");
    EXPECT_TRUE (shows ("75.0 %"));
    EXPECT_FALSE (Picture (*editor).matches (atFirst, nameArea));

    // The first click goes back from Wide to Default, the second wraps round to Zoom, the last in
    // the Factory folder.
    mouse->click (previous);
    mouse->click (previous);
    EXPECT_EQ (currentPreset(), "Factory/Zoom.qx");

    // Only the name counts, not the folder.
    presets.setCurrentPresetPath ("elsewhere/Default.qx");
    deliverMessages();
    EXPECT_TRUE (Picture (*editor).matches (atFirst, nameArea));
}

TEST_F (PresetBar, EachButtonPicturesWhatItDoesAndDimsWhileItIsPressed)
{
    // A sketch is three rows of three cells, top row first, so "..# #.. ..#" is an arrowhead that
    // points left.
    const auto sketchAt = [&] (juce::Point<int> button, juce::uint32 colour)
    { return Picture (*editor).sketchOf (colour, Picture::Area (20, 20).withCentre (button.toFloat())); };

    EXPECT_EQ (sketchAt (previous, light), "..# #.. ..#");
    EXPECT_EQ (sketchAt (next, light), "#.. ..# #..");
    EXPECT_EQ (sketchAt (load, light), "### #.# ###");
    EXPECT_EQ (sketchAt (save, light), ".#. ### .#.");

    mouse->press (next);
    EXPECT_EQ (sketchAt (next, grey), "#.. ..# #..");
    mouse->release();
}

TEST_F (PresetBar, TheNameLoadsFromBesideTheCurrentPresetAndTheButtonOrAltFromThePresetFolder)
{
    mouse->click (name);
    // The dialog starts in Factory, beside Default.qx, so the bare name gives Factory/Wide.qx.
    EXPECT_EQ (answerDialog ("Wide.qx"), "Load Preset: Default.qx");
    EXPECT_EQ (currentPreset(), "Factory/Wide.qx");

    for (const auto& [place, keys] :
         { std::pair { load, Mouse::Keys::noModifiers }, { name, Mouse::Keys::altModifier } })
    {
        // Starting from User/Wide.qx separates the outcomes: a dialog that opened beside the
        // current preset would load that file again, with a Mix of 25 and not 0.
        presets.loadPreset (presetFolder.getChildFile ("User/Wide.qx"));
        mouse->click (place, keys);
        EXPECT_TRUE (answerDialog ("Wide.qx").startsWith ("Load Preset"));
        EXPECT_EQ (currentPreset(), "Wide.qx");
        EXPECT_EQ (get ("Mix"), 0.0f);
    }
}

TEST_F (PresetBar, SavingProposesTheUserFolderInPlaceOfFactoryAndAsksNoQuestion)
{
    // Whole folder names count, so My Factory stays. Of two Factory folders in a row, the first is
    // replaced and the second kept, as the third pair shows.
    const std::pair<const char*, const char*> currentAndProposedFolder[] { { "Factory", "User" },
                                                                           { "My Factory", "My Factory" },
                                                                           { "Factory/Factory/Old/Factory",
                                                                             "User/Factory/Old/User" } };

    for (const auto& [current, proposed] : currentAndProposedFolder)
    {
        // The target is already there, so a dialog that asked before overwriting would do so here.
        const auto existing = writePreset (juce::String (proposed) + "/Mine.qx", 1);
        presets.setCurrentPresetPath (
            presetFolder.getChildFile (current).getChildFile ("Factory.qx").getFullPathName());

        mouse->click (save);
        EXPECT_EQ (answerDialog ("Mine.qx"), "Save Preset: Factory.qx");
        EXPECT_EQ (presets.getCurrentPresetPath(), existing.getFullPathName());
        EXPECT_TRUE (existing.loadFileAsString().contains ("Feedback"));
    }
}

TEST_F (PresetBar, ACancelledDialogChangesNothing)
{
    // None of the presets has a Mix of 12.5, so a load that went through in spite of the
    // cancelling would change the state.
    set ("Mix", 12.5f);
    const auto before = presets.getStateXml().toString();

    for (const auto button : { load, save })
    {
        mouse->click (button);
        answerDialog ("");
    }

    EXPECT_EQ (presets.getStateXml().toString(), before);
    // The five files are those from the constructor. A sixth would come from the cancelled save.
    EXPECT_EQ (presetFolder.findChildFiles (juce::File::findFiles, true).size(), 5);
}

TEST_F (PresetBar, ClosingTheEditorTakesAnOpenDialogWithIt)
{
    mouse->click (save);
    ASSERT_TRUE (waitUntil (system::fileDialogIsOpen));

    close();
    EXPECT_TRUE (waitUntil ([] { return ! system::fileDialogIsOpen(); }));
    // Whatever the dialog still had to report is delivered now, with the editor gone, and must not
    // change the preset.
    deliverMessages();
    EXPECT_EQ (currentPreset(), "Factory/Default.qx");
}
} // namespace
