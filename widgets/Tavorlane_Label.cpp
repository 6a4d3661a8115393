/*
 * Puts the worded value of one parameter into a label whenever the attachment reports it.
 */
#include "widgets/Tavorlane_Label.h"

#include "widgets/Drawing.h"
#include "widgets/Fonts.h"
#include "widgets/ValueText.h"

namespace tavorlane
{
Tavorlane_Label::Tavorlane_Label (juce::AudioProcessorValueTreeState& valueTreeState, const juce::String& parameterID)
    : parameterAttachment (valueTreeState, parameterID)
{
    setFont (uiFont10());
    setColour (textColourId, Palette::light);
    setJustificationType (juce::Justification::centred);
    // This calls parameterChanged with the current value before it returns, so the label starts
    // with its text.
    parameterAttachment.setListener (this);
}

void Tavorlane_Label::parameterChanged (juce::RangedAudioParameter* parameter, float plainValue)
{
    setText (valueText (*parameter, plainValue), juce::dontSendNotification);
}
} // namespace tavorlane
