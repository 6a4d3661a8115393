/*
 * Puts the preset bar into a parent component and turns clicks into calls on the preset manager.
 * The arrows act at once, while loading and saving open an asynchronous file dialog that passes
 * the chosen file to a callback. The name on show is read from the manager at construction and
 * again on its change messages, so no click handler has to update it.
 */
#include "editor/PresetController.h"

#include "engine/ProductConstants.h"
#include "platform/Platform.h"

namespace tavorlane
{
namespace
{
constexpr int buttonSize = 20;
constexpr int nameMargin = 120;

/** Turns each folder named "Factory" into "User". Two that share a separator overlap, and only the first counts. */
juce::String withUserForFactory (juce::String path)
{
    const juce::String factory { "Factory" }, user { "User" };
    const auto isSeparator = [&] (int index) { return path[index] == '/' || path[index] == '\\'; };

    // Starts at 1 because a match needs a separator before it, which also keeps at - 1 in range.
    // indexOf() gives -1 when nothing is left.
    for (auto at = path.indexOf (1, factory); at > 0; at = path.indexOf (at + 1, factory))
    {
        // "/FactoryOld/" stays as it is, and so does a name at the very end, where no separator
        // follows.
        if (isSeparator (at - 1) && isSeparator (at + factory.length()))
        {
            path = path.replaceSection (at, factory.length(), user);
            // In "/Factory/Factory/A" the first match is at 1. The path becomes "/User/Factory/A"
            // and at becomes 6, so the search goes on from 7, past the second name's start.
            at += user.length() + 1;
        }
    }

    return path;
}
} // namespace

PresetController::PresetController (juce::Component& parentComponent, PresetManager& manager, int rowWidth)
    : presetManager (manager)
{
    presetNameButton.setBounds (nameMargin, 15, rowWidth - 2 * nameMargin, buttonSize);
    presetNameButton.setText (presetManager.getCurrentPresetName());
    parentComponent.addAndMakeVisible (presetNameButton);

    // The distance runs from the row's right edge to the button's left edge: 111 in a row of 392
    // gives x = 281.
    const auto place = [&] (Tavorlane_ShapeButton& button, Tavorlane_ShapeButton::Shape shape, int distanceFromRight)
    {
        button.setBounds (rowWidth - distanceFromRight, 16, buttonSize, buttonSize);
        button.setShape (shape);
        button.setColour (DrawnButton::buttonColourId, Palette::light);
        button.setColour (DrawnButton::buttonDownColourId, Palette::grey);
        button.addListener (this);
        parentComponent.addAndMakeVisible (button);
    };

    place (previousButton, Tavorlane_ShapeButton::leftChevron, 111);
    place (nextButton, Tavorlane_ShapeButton::rightChevron, 86);
    place (loadButton, Tavorlane_ShapeButton::box, 61);
    place (saveButton, Tavorlane_ShapeButton::plus, 34);

    presetManager.addChangeListener (this);
    // The name reports its presses through mouseDown(), not buttonClicked().
    presetNameButton.addMouseListener (this, false);
}

PresetController::~PresetController()
{
    // The manager is held by reference and can outlive the bar, so it must not keep a pointer to
    // it.
    presetManager.removeChangeListener (this);
    presetNameButton.removeMouseListener (this);
}

void PresetController::buttonClicked (juce::Button* button)
{
    if (button == &saveButton)
        showSaveDialog();
    else if (button == &previousButton)
        presetManager.loadPreviousPreset();
    else if (button == &nextButton)
        presetManager.loadNextPreset();
    else if (button == &loadButton)
        showLoadDialog (false);
}

void PresetController::changeListenerCallback (juce::ChangeBroadcaster*)
{
    presetNameButton.setText (presetManager.getCurrentPresetName());
}

// Ctrl shows the preset's file in the file manager. Otherwise a load dialog opens at the current
// preset, or with Alt at the preset folder, as the load button does.
void PresetController::mouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isCtrlDown())
        platform::revealInFileManager (presetManager.getCurrentPresetFile());
    else
        showLoadDialog (! event.mods.isAltDown());
}

void PresetController::showSaveDialog()
{
    const auto proposal = platform::fileFromStoredPath (withUserForFactory (presetManager.getCurrentPresetPath()));
    showDialog ("Save Preset", proposal, juce::FileBrowserComponent::saveMode, saveCallback);
}

void PresetController::showLoadDialog (bool fromCurrentPreset)
{
    const auto start =
        fromCurrentPreset ? presetManager.getCurrentPresetFile() : juce::File (ProductConstants::presetFolder);
    showDialog ("Load Preset", start, juce::FileBrowserComponent::openMode, loadCallback);
}

void PresetController::showDialog (const juce::String& title, const juce::File& start, int mode,
                                   const FileCallback& onChosen)
{
    const auto onClose = [onChosen] (const juce::FileChooser& chooser)
    {
        // A cancelled dialog has no results, and getFirst() then gives an empty File, so nothing
        // is loaded or saved.
        if (const auto file = chooser.getResults().getFirst(); file != juce::File())
            onChosen (file);
    };

    // Kept in a member because launchAsync() returns at once and the chooser must live until its
    // callback. A second dialog replaces the first.
    fileChooser = std::make_unique<juce::FileChooser> (title, start, ProductConstants::presetWildcard);
    fileChooser->launchAsync (mode | juce::FileBrowserComponent::canSelectFiles, onClose);
}
} // namespace tavorlane
