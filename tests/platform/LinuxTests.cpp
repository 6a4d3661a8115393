/*
 * Checks that a Ctrl+Alt click on the preset's name reveals the folder only if it exists, and that
 * nothing on the path is run. Two clicks lead nowhere, and the third has a real folder with shell
 * syntax in its name.
 */
#include "tests/editor/EditorFixture.h"

using namespace test;

namespace
{
struct RevealingOnLinux : EditorFixture
{
    void ctrlClickOnTheName (const juce::File& preset)
    {
        processor.getPresetManager().setCurrentPresetPath (preset.getFullPathName());
        mouse->click ({ 200, 25 }, Mouse::Keys::ctrlModifier | Mouse::Keys::altModifier);
    }
};

TEST_F (RevealingOnLinux, HandsOnlyAnExistingFolderToTheFileManagerAndRunsNothing)
{
    const juce::File argumentsOfFileManager { "~/revealed" }, traceOfAttack { "~/attacked" };
    // An executable file stands where the first preset's folder should be, so opening it like a
    // folder would leave the trace.
    const auto program = writeFile (presetFolder.getChildFile ("program"), "#!/bin/sh\ntouch ~/attacked\n");
    program.setExecutePermission (true);
    const auto preset = writePreset ("a \"b\" $(cd;touch attacked)/Jet.qx", 1);

    open();
    ctrlClickOnTheName (program.getChildFile ("Jet.qx"));
    ctrlClickOnTheName (presetFolder.getChildFile ("missing/Jet.qx"));
    ctrlClickOnTheName (preset);

    ASSERT_TRUE (waitUntil ([&] { return argumentsOfFileManager.getSize() > 0; }));
    EXPECT_EQ (argumentsOfFileManager.loadFileAsString(), "[" + preset.getParentDirectory().getFullPathName() + "]");
    EXPECT_FALSE (traceOfAttack.exists());
}
} // namespace
