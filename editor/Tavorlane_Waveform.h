#pragma once

#include "editor/LineDisplay.h"

namespace tavorlane
{
/** An icon of one cycle of the selected wave shape. */
class Tavorlane_Waveform : public LineDisplay
{
public:
    Tavorlane_Waveform (juce::AudioProcessorValueTreeState&, const juce::String& parameterID);

    void parameterChanged (juce::RangedAudioParameter*, float plainValue) override { setShape (plainValue); }

private:
    void setShape (float value);
    juce::Path createLine (float width, float height) const override;

    Tavorlane_ParameterAttachment parameterAttachment;

    /** An LfoWaveform index; any other draws nothing. */
    int shape = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tavorlane_Waveform)
};
} // namespace tavorlane
