#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

/** What the tests need from the operating system. There is one implementation for each. */
namespace test::system
{
/** Keeps this process and its children away from the real user's folders and desktop programs.
    Returns false if it cannot. */
bool isolateProcess (const juce::File& scratchFolder);

/** Where the plug-in is meant to keep its files, spelled out without its help. */
juce::String presetFolderText();
juce::File settingsFile();

/** The settings of all users, where a test may write them. */
std::optional<juce::File> commonSettingsFile();

bool isLoaded (const juce::File& library);

/** Sends a click to the module's own window, which lies inside the host's component for its editor. */
void clickInHostedEditor (juce::Component& editor, juce::Point<int> place);

/** If a message box is open, presses its button and returns its title, ". " and its text. */
std::optional<juce::String> dismissMessageBox();

bool fileDialogIsOpen();

/** Whether the framework has taken the answer of the latest file dialog. */
bool fileDialogHasReported();

/** If a file dialog is open, types the name and confirms it, or cancels for an empty name.

    Returns the dialog's title, ": " and the file name that it proposed.
*/
std::optional<juce::String> answerFileDialog (const juce::String& typedName);
} // namespace test::system
