#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace tavorlane
{
/** Keeps the current preset: saves, loads and steps through preset files, and makes the state that a host stores.

    Message thread only. Sends a change message whenever the current path is set. An operation that fails changes
    nothing and says nothing, except for a warning about XML that is not a preset of this product.
*/
class PresetManager : public juce::ChangeBroadcaster
{
public:
    /** Starts with the default preset's path, without loading it. The tree must outlive the manager. */
    explicit PresetManager (juce::AudioProcessorValueTreeState&);

    /** The path is kept as given. It need not name a file that exists, or be a path of this platform. */
    void setCurrentPresetPath (juce::String path);
    juce::String getCurrentPresetPath() const { return currentPresetPath; }

    juce::File getCurrentPresetFile() const;
    juce::File getCurrentPresetFolder() const { return getCurrentPresetFile().getParentDirectory(); }
    juce::String getCurrentPresetName() const { return getCurrentPresetFile().getFileNameWithoutExtension(); }

    juce::XmlElement getStateXml() const;

    /** Ignores null, a document of another maker, and one that is too large to be stored again. Reads no file. */
    void setStateFromXml (const juce::XmlElement*);

    /** Replaces an existing file unless it is write-protected, and adds no extension. */
    void savePreset (const juce::File&);
    void loadPreset (const juce::File&);

    /** The preset files beside the current preset, unsorted. */
    juce::Array<juce::File> getPresetFiles() const;

    /** These wrap around. If the current preset is not in its folder, they load the default preset. */
    void loadNextPreset() { stepPreset (1); }
    void loadPreviousPreset() { stepPreset (-1); }

private:
    void stepPreset (int direction);
    static void showIncompatiblePresetWarning (const juce::String& presetName);

    juce::AudioProcessorValueTreeState& valueTreeState;
    juce::String currentPresetPath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetManager)
};
} // namespace tavorlane
