#pragma once

#include "editor/Tavorlane_Editor.h"
#include "platform/RepaintFallback.h"

/** The editor as the host sees it: the background, and the main panel drawn at the user's scale.

    Message thread only, except for parameterChanged(), which runs on whichever thread changes Sync.
*/
class TavorlaneTemplateAudioProcessorEditor : public juce::AudioProcessorEditor,
                                              public juce::AudioProcessorValueTreeState::Listener,
                                              private juce::AsyncUpdater
{
public:
    explicit TavorlaneTemplateAudioProcessorEditor (TavorlaneTemplateAudioProcessor&);
    ~TavorlaneTemplateAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    void parameterChanged (const juce::String& parameterID, float newValue) override;

private:
    void handleAsyncUpdate() override;

    TavorlaneTemplateAudioProcessor& audioProcessor;
    EditorScaleState scaleState { this };
    tavorlane::Tavorlane_Editor editorPanel { audioProcessor, &scaleState };
    tavorlane::platform::RepaintFallback repaintFallback { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TavorlaneTemplateAudioProcessorEditor)
};
