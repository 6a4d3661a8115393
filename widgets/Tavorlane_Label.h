#pragma once

#include "widgets/Tavorlane_ParameterAttachment.h"

namespace tavorlane
{
/** Shows a parameter's value as the parameter words it. It cannot be edited. */
class Tavorlane_Label : public juce::Label, public Tavorlane_ParameterListener
{
public:
    Tavorlane_Label (juce::AudioProcessorValueTreeState&, const juce::String& parameterID);

    void mouseUp (const juce::MouseEvent&) override {}

    void parameterChanged (juce::RangedAudioParameter*, float plainValue) override;

private:
    Tavorlane_ParameterAttachment parameterAttachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tavorlane_Label)
};
} // namespace tavorlane
