/*
 * A press sends the opposite value to the parameter and leaves state alone; state changes only
 * when the attachment answers through parameterChanged, which repaints. The switch thus shows what
 * the parameter holds, and without a parameter it stays off.
 */
#include "widgets/Tavorlane_ToggleButton.h"

#include "widgets/Drawing.h"
#include "widgets/Fonts.h"

namespace tavorlane
{
Tavorlane_ToggleButton::Tavorlane_ToggleButton (juce::AudioProcessorValueTreeState& valueTreeState,
                                                const juce::String& parameterID)
    : parameterAttachment (valueTreeState, parameterID)
{
    setColour (toggleBackgroundColourId, Palette::grey);
    setColour (toggleAccentColourId, Palette::light);
    parameterAttachment.setListener (this);
}

void Tavorlane_ToggleButton::mouseDown (const juce::MouseEvent&)
{
    // The gesture opens before the value is set, so that the host records the flip as part of it.
    parameterAttachment.beginGesture();
    parameterAttachment.setNormalisedValue (isOn() ? 0.0f : 1.0f);
}

void Tavorlane_ToggleButton::mouseUp (const juce::MouseEvent&)
{
    parameterAttachment.endGesture();
}

void Tavorlane_ToggleButton::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();

    const auto fillPill = [&] (juce::Rectangle<float> area, int colourId)
    {
        g.setColour (findColour (colourId));
        g.fillRoundedRectangle (area, area.getHeight() * 0.5f);
    };

    fillPill (bounds, toggleAccentColourId);

    // When off, a pill smaller by 1 pixel on each side leaves the first one visible as an outline.
    if (! isOn())
        fillPill (bounds.reduced (1.0f), toggleBackgroundColourId);

    g.setColour (findColour (isOn() ? toggleBackgroundColourId : toggleAccentColourId));
    g.setFont (uiFont8());
    g.drawText (text, bounds.withY (-1.0f), juce::Justification::centred);
}

void Tavorlane_ToggleButton::parameterChanged (juce::RangedAudioParameter*, float plainValue)
{
    state = plainValue;
    repaint();
}
} // namespace tavorlane
