/*
 * Edits two parameters with one set of mouse handlers. A press picks the term by the half it lands
 * in, and activePart keeps that choice for the whole drag, wherever the mouse goes. Both
 * attachments report to the same parameterChanged, which tells the terms apart by parameter ID and
 * stores the text that paint draws.
 */
#include "widgets/Tavorlane_RatioKnob.h"

#include "widgets/Drawing.h"
#include "widgets/Fonts.h"
#include "widgets/ValueText.h"

namespace tavorlane
{
namespace
{
constexpr float stepPerPixel = 0.004f;
constexpr float textOffset = 11.0f;
} // namespace

Tavorlane_RatioKnob::Tavorlane_RatioKnob (juce::AudioProcessorValueTreeState& valueTreeState,
                                          const juce::String& numeratorID, const juce::String& denominatorID)
    : numerator { { valueTreeState, numeratorID } },
      denominator { { valueTreeState, denominatorID } }
{
    setColour (bodyColourId, Palette::light);

    for (auto* term : bothTerms())
        term->attachment.setListener (this);
}

void Tavorlane_RatioKnob::mouseDown (const juce::MouseEvent& event)
{
    drag.press (event);

    if (drag.isResetting())
    {
        for (auto* term : bothTerms())
        {
            term->attachment.beginGesture();
            term->attachment.resetToDefault();
        }
    }
    else
    {
        activePart = event.position.y < (float) getHeight() * 0.5f ? &numerator : &denominator;
        activePart->attachment.beginGesture();
    }
}

void Tavorlane_RatioKnob::mouseDrag (const juce::MouseEvent& event)
{
    if (drag.isResetting())
        return;

    // While the snapped parameter stays the same, the fraction adds up here. With whole numbers
    // from 0 to 10, a drag from 0.5 needs 13 pixels to pass 0.55 and reach 6, where
    // parameterChanged sets the value to 0.6.
    activePart->value = juce::jlimit (0.0f, 1.0f, activePart->value + drag.moveTo (event) * stepPerPixel);
    activePart->attachment.setNormalisedValue (activePart->value);
}

void Tavorlane_RatioKnob::mouseUp (const juce::MouseEvent&)
{
    // An attachment ends only a gesture that it has begun.
    for (auto* term : bothTerms())
        term->attachment.endGesture();
}

void Tavorlane_RatioKnob::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();

    g.setColour (findColour (bodyColourId));
    g.drawEllipse (knobFace (*this), lineThickness);
    g.fillRoundedRectangle (20.0f, bounds.getCentreY(), bounds.getWidth() - 40.0f, 2.0f, 1.0f);

    g.setFont (uiFont14());
    // withY moves the whole bounds, so each text is centred 11 pixels above or below the middle.
    g.drawText (numerator.text, bounds.withY (-textOffset), juce::Justification::centred);
    g.drawText (denominator.text, bounds.withY (textOffset), juce::Justification::centred);
}

void Tavorlane_RatioKnob::parameterChanged (juce::RangedAudioParameter* parameter, float plainValue)
{
    for (auto* term : bothTerms())
    {
        // A term whose ID names no parameter has an empty ID here and keeps its "0".
        if (parameter->paramID == term->attachment.getParameterID())
        {
            term->value = parameter->convertTo0to1 (plainValue);
            term->text = valueText (*parameter, plainValue);
            repaint();
        }
    }
}
} // namespace tavorlane
