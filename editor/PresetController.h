#pragma once

#include "presets/PresetManager.h"
#include "widgets/Tavorlane_ShapeButton.h"
#include "widgets/Tavorlane_TextButton.h"

namespace tavorlane
{
/** The preset bar: the current preset's name, and buttons to step, load and save. Message thread only.

    It is no component itself; it places its buttons in the top row of a parent. A dialog that is still open when
    the bar goes is closed without effect.
*/
class PresetController : public juce::Button::Listener, public juce::ChangeListener, public juce::MouseListener
{
public:
    PresetController (juce::Component& parentComponent, PresetManager&, int rowWidth);
    ~PresetController() override;

    void buttonClicked (juce::Button*) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    /** A press on the preset's name. */
    void mouseDown (const juce::MouseEvent&) override;

private:
    using FileCallback = std::function<void (const juce::File&)>;

    void showSaveDialog();
    void showLoadDialog (bool fromCurrentPreset);
    void showDialog (const juce::String& title, const juce::File& start, int mode, const FileCallback&);

    PresetManager& presetManager;
    Tavorlane_TextButton presetNameButton;
    Tavorlane_ShapeButton previousButton, nextButton, saveButton, loadButton;
    const FileCallback loadCallback = [this] (const juce::File& file) { presetManager.loadPreset (file); };
    const FileCallback saveCallback = [this] (const juce::File& file) { presetManager.savePreset (file); };
    std::unique_ptr<juce::FileChooser> fileChooser;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetController)
};
} // namespace tavorlane
