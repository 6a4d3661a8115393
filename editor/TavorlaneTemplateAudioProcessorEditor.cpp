#include "editor/TavorlaneTemplateAudioProcessorEditor.h"

// Defined here, so that the engine need not know the editor.
juce::AudioProcessorEditor* TavorlaneTemplateAudioProcessor::createEditor()
{
    return new TavorlaneTemplateAudioProcessorEditor (*this);
}

TavorlaneTemplateAudioProcessorEditor::TavorlaneTemplateAudioProcessorEditor (TavorlaneTemplateAudioProcessor& owner)
    : juce::AudioProcessorEditor (owner),
      audioProcessor (owner)
{
    editorPanel.setSize (EditorScaleState::baseWidth, EditorScaleState::baseHeight);
    addAndMakeVisible (editorPanel);

    auto& settings = audioProcessor.getSettingsManager();
    scaleState.setScale ((float) settings.getValue (EditorScaleState::settingsKey, EditorScaleState::defaultScale));

    audioProcessor.getValueTreeState().addParameterListener (ProductConstants::syncID, this);

    // Automation may have changed Sync since the panel was built.
    editorPanel.showCurrentRate();
}

TavorlaneTemplateAudioProcessorEditor::~TavorlaneTemplateAudioProcessorEditor()
{
    audioProcessor.getValueTreeState().removeParameterListener (ProductConstants::syncID, this);

    // Closing a native file dialog delivers messages while the panel is half destroyed.
    cancelPendingUpdate();
}

void TavorlaneTemplateAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (tavorlane::Palette::dark);
}

void TavorlaneTemplateAudioProcessorEditor::resized()
{
    // The editor's own transform belongs to the host's display scale.
    editorPanel.setTransform (juce::AffineTransform::scale (scaleState.scale));
}

void TavorlaneTemplateAudioProcessorEditor::parameterChanged (const juce::String&, float)
{
    if (juce::MessageManager::existsAndIsCurrentThread())
        editorPanel.showCurrentRate();
    else
        triggerAsyncUpdate();
}

void TavorlaneTemplateAudioProcessorEditor::handleAsyncUpdate()
{
    editorPanel.showCurrentRate();
}
