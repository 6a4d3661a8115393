#pragma once

#include "widgets/Tavorlane_Knob.h"

namespace tavorlane
{
/** Shows two parameters as a fraction in a ring.

    A drag from the upper half changes the numerator, one from the lower half the denominator.
    A double-click or an Alt-click resets both.
*/
class Tavorlane_RatioKnob : public juce::Component, public Tavorlane_ParameterListener
{
public:
    enum ColourIds
    {
        bodyColourId = Tavorlane_Knob::bodyColourId
    };

    Tavorlane_RatioKnob (juce::AudioProcessorValueTreeState&, const juce::String& numeratorID,
                         const juce::String& denominatorID);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    void parameterChanged (juce::RangedAudioParameter*, float plainValue) override;

private:
    struct Term
    {
        Tavorlane_ParameterAttachment attachment;
        juce::String text { "0" };

        /** From 0 to 1. It is not drawn; it carries a drag from one whole number to the next. */
        float value = 0.0f;
    };

    std::array<Term*, 2> bothTerms() { return { &numerator, &denominator }; }

    Term numerator, denominator;
    Term* activePart = &numerator;
    KnobDrag drag;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tavorlane_RatioKnob)
};
} // namespace tavorlane
