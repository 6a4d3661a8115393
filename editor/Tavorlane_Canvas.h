#pragma once

#include "editor/LineDisplay.h"

namespace tavorlane
{
/** The wide display: a wave that grows square with Feedback, and a dip in it that moves with Zero.

    It is drawn from those two values alone; no audio reaches it.
*/
class Tavorlane_Canvas : public LineDisplay
{
public:
    Tavorlane_Canvas (juce::AudioProcessorValueTreeState&, const juce::String& zeroParameterID,
                      const juce::String& feedbackParameterID);

    void parameterChanged (juce::RangedAudioParameter*, float plainValue) override;

private:
    juce::Path createLine (float width, float height) const override;

    Tavorlane_ParameterAttachment zeroAttachment, feedbackAttachment;

    /** Normalised, from 0 to 1. */
    float zero = 0.0f, feedback = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tavorlane_Canvas)
};
} // namespace tavorlane
