#pragma once

#include "widgets/Tavorlane_ParameterAttachment.h"

namespace tavorlane
{
/** A pill-shaped switch for a boolean parameter, filled when on. It flips at the press of any mouse button. */
class Tavorlane_ToggleButton : public juce::Component, public Tavorlane_ParameterListener
{
public:
    enum ColourIds
    {
        toggleBackgroundColourId = 0x2000800,
        toggleAccentColourId = 0x2000801
    };

    Tavorlane_ToggleButton (juce::AudioProcessorValueTreeState&, const juce::String& parameterID);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    void parameterChanged (juce::RangedAudioParameter*, float plainValue) override;

    /** The caption. Set it before the button is shown. */
    juce::String text;

private:
    bool isOn() const { return state != 0.0f; }

    Tavorlane_ParameterAttachment parameterAttachment;
    float state = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tavorlane_ToggleButton)
};
} // namespace tavorlane
