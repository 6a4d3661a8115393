#include "editor/Tavorlane_Canvas.h"

namespace tavorlane
{
namespace
{
constexpr double radiansAcross = 24.0 * juce::MathConstants<double>::twoPi;

/** The wave runs this far past either edge, so that its ends are out of sight. */
constexpr float overhang = 2.0f;
constexpr float pointSpacing = 0.5f;

/** The dip moves by a fifteenth of the width for each unit of its offset, which runs from -2 to 2. */
constexpr float offsetsPerWidth = 15.0f;

/** 1, except for a V that falls to 0 at t = 0.5 and is half the width wide. */
float envelope (float t)
{
    return std::min (1.0f, std::abs (4.0f * t - 2.0f));
}

/** Adds a triangle that points at (x, y) from below for a side of +1, from above for -1. */
void addMarker (juce::Path& path, float x, float y, float side)
{
    const auto tip = y + side * 10.0f, base = y + side * 22.0f;
    addLines (path, { { x, tip }, { x - 6.0f, base }, { x + 6.0f, base }, { x, tip } });
}
} // namespace

Tavorlane_Canvas::Tavorlane_Canvas (juce::AudioProcessorValueTreeState& valueTreeState,
                                    const juce::String& zeroParameterID, const juce::String& feedbackParameterID)
    : zeroAttachment (valueTreeState, zeroParameterID),
      feedbackAttachment (valueTreeState, feedbackParameterID)
{
    zeroAttachment.setListener (this);
    feedbackAttachment.setListener (this);
}

void Tavorlane_Canvas::parameterChanged (juce::RangedAudioParameter* parameter, float plainValue)
{
    if (parameter->paramID == zeroAttachment.getParameterID())
        zero = parameter->convertTo0to1 (plainValue);
    else if (parameter->paramID == feedbackAttachment.getParameterID())
        feedback = parameter->convertTo0to1 (plainValue);
    else
        return;

    repaint();
}

juce::Path Tavorlane_Canvas::createLine (float width, float height) const
{
    const auto offset = zero * 4.0f - 2.0f;
    const auto amount = std::abs (feedback * 2.0f - 1.0f);
    const auto amplitude = height * 0.48f, centre = height * 0.5f;

    // 1 leaves the sine as it is; the smaller, the squarer.
    const auto exponent = 1.0f / (11.0f * amount * amount + 1.0f);

    const auto waveAt = [&] (float x)
    {
        const auto sine = std::sin ((float) ((double) x * radiansAcross / (double) width));
        const auto shaped = std::copysign (std::pow (std::abs (sine), exponent), sine);
        return centre + amplitude * shaped * envelope (x / width - offset / offsetsPerWidth);
    };

    auto path = plot (-overhang, width + overhang, pointSpacing, waveAt);

    const auto dip = (float) ((double) (width * offset / offsetsPerWidth) + (double) width * 0.5);
    addMarker (path, dip, centre, 1.0f);
    addMarker (path, dip, centre, -1.0f);
    return path;
}
} // namespace tavorlane
