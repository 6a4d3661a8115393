/*
 * Turns mouse movement into a normalised value, sends that to the parameter through the attachment
 * and draws the result. Values from the host come back through parameterChanged, which shares
 * setValue with the drag. A gesture opens at the press and closes at the release, around a drag
 * and a reset alike.
 */
#include "widgets/Tavorlane_Knob.h"

#include "widgets/Drawing.h"

namespace tavorlane
{
namespace
{
// The full travel takes 1 / 0.003, about 333 pixels; it takes 125 in selector style and about 3333
// with Shift.
constexpr float stepPerPixel = 0.003f;
constexpr float selectorStepPerPixel = 0.008f;
constexpr float fineStepPerPixel = 0.0003f;
constexpr float travelInRadians = 4.7f;
} // namespace

Tavorlane_Knob::Tavorlane_Knob (juce::AudioProcessorValueTreeState& valueTreeState, const juce::String& parameterID)
    : parameterAttachment (valueTreeState, parameterID)
{
    setColour (pointerColourId, Palette::grey);
    setColour (bodyColourId, Palette::light);
    parameterAttachment.setListener (this);
}

void Tavorlane_Knob::mouseDown (const juce::MouseEvent& event)
{
    drag.press (event);
    parameterAttachment.beginGesture();

    if (drag.isResetting())
        parameterAttachment.resetToDefault();
}

void Tavorlane_Knob::mouseDrag (const juce::MouseEvent& event)
{
    if (drag.isResetting())
        return;

    const auto coarseStep = selectorStyle ? selectorStepPerPixel : stepPerPixel;
    const auto step = event.mods.isShiftDown() ? fineStepPerPixel : coarseStep;

    // The raw value is stored first, because sending it can call parameterChanged, which replaces
    // it with the snapped one. The other order would overwrite that.
    setValue (value + drag.moveTo (event) * step);
    parameterAttachment.setNormalisedValue (value);
}

void Tavorlane_Knob::mouseUp (const juce::MouseEvent&)
{
    parameterAttachment.endGesture();
}

void Tavorlane_Knob::paint (juce::Graphics& g)
{
    g.setColour (findColour (bodyColourId));

    if (selectorStyle)
    {
        g.drawEllipse (knobFace (*this), lineThickness);
        return;
    }

    const auto w = (float) getWidth(), h = (float) getHeight();
    const auto drawMark = [&] (float x, float y) { g.fillRoundedRectangle (x, y, 2.0f, 2.0f, 1.0f); };

    g.fillEllipse (knobFace (*this));
    drawMark (9.0f, h - 13.0f);
    drawMark (w - 11.0f, h - 13.0f);

    if (bipolar)
        drawMark (w * 0.5f - 1.0f, 1.0f);

    g.setColour (findColour (pointerColourId));
    // This turns everything drawn after it, so the body and marks come first. At 0.5 the dot has
    // turned by 2.35 radians.
    g.addTransform (juce::AffineTransform::rotation (value * travelInRadians, w * 0.5f, h * 0.5f));
    g.fillEllipse (16.0f, h - 24.0f, 8.0f, 8.0f);
}

void Tavorlane_Knob::parameterChanged (juce::RangedAudioParameter* parameter, float plainValue)
{
    setValue (parameter->convertTo0to1 (plainValue));
}

void Tavorlane_Knob::setValue (float normalisedValue)
{
    value = juce::jlimit (0.0f, 1.0f, normalisedValue);
    repaint();
}
} // namespace tavorlane
