#pragma once

#include "widgets/KnobDrag.h"
#include "widgets/Tavorlane_ParameterAttachment.h"

namespace tavorlane
{
/** A rotary control for one parameter. Drag vertically, with Shift for fine steps; double-click or Alt-click to reset.
 */
class Tavorlane_Knob : public juce::Component, public Tavorlane_ParameterListener
{
public:
    enum ColourIds
    {
        pointerColourId = 0x2000300,
        bodyColourId = 0x2000301
    };

    Tavorlane_Knob (juce::AudioProcessorValueTreeState&, const juce::String& parameterID);

    /** Marks the centre of the travel. Call it before the knob is shown. */
    void setBipolar() { bipolar = true; }

    /** Draws only a ring, and drags in coarser steps. Call it before the knob is shown. */
    void setSelectorStyle() { selectorStyle = true; }

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    void parameterChanged (juce::RangedAudioParameter*, float plainValue) override;

private:
    void setValue (float normalisedValue);

    Tavorlane_ParameterAttachment parameterAttachment;
    bool bipolar = false;
    bool selectorStyle = false;

    /** From 0 to 1. During a drag it can lie between two legal values of a stepped parameter. */
    float value = 0.0f;
    KnobDrag drag;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tavorlane_Knob)
};
} // namespace tavorlane
