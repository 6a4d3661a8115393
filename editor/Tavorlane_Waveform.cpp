/*
 * Draws one cycle of the chosen wave as a line icon. The parameter attachment reports a value,
 * setShape stores it as an index and asks for a repaint, and createLine turns that index into a
 * path for the size it is given. Waves with straight edges are listed as corner points, while
 * curved ones are handed to plot as functions of x.
 */
#include "editor/Tavorlane_Waveform.h"

#include "engine/dsp/LfoWaveform.h"

namespace tavorlane
{
Tavorlane_Waveform::Tavorlane_Waveform (juce::AudioProcessorValueTreeState& valueTreeState,
                                        const juce::String& parameterID)
    : parameterAttachment (valueTreeState, parameterID)
{
    parameterAttachment.setListener (this);
}

void Tavorlane_Waveform::setShape (float value)
{
    shape = (int) value;
    repaint();
}

juce::Path Tavorlane_Waveform::createLine (float width, float height) const
{
    // At a height of 20 the inner height is 16, so a value of 1 lands at y = 1 and -1 at y = 17,
    // since y grows downwards.
    const auto innerWidth = width - 2.0f, innerHeight = height - 4.0f;
    const auto toY = [] (float value, float span) { return (0.5f - 0.5f * value) * span + 1.0f; };
    const auto corner = [&] (float p, float value)
    { return juce::Point (p * innerWidth + 1.0f, toY (value, innerHeight)); };

    // The path starts at x = 1, so that margin is taken off before a wave function sees its
    // distance.
    const auto curve = [&] (float span, auto valueAtDistance)
    { return plot (1.0f, width, 1.0f, [&] (float x) { return toY (valueAtDistance (x - 1.0f), span); }); };

    const auto sine = [&] (float distance)
    { return std::sin ((float) ((double) distance * juce::MathConstants<double>::twoPi / (double) innerWidth)); };

    const auto parabolic = [&] (float distance) { return LfoShapes::parabolic (distance / innerWidth); };

    // The icon squares the triangle where the oscillator cubes it, and is two pixels taller than the others.
    const auto warped = [&] (float distance)
    {
        const auto triangle = LfoShapes::triangle (distance / innerWidth);
        // Multiplying by the magnitude keeps the sign: -0.5 becomes -0.25, where a plain square
        // would fold the lower half upwards.
        return triangle * std::abs (triangle);
    };

    juce::Path path;

    switch (static_cast<LfoWaveform> (shape))
    {
        case LfoWaveform::Sine:
            return curve (innerHeight, sine);
        case LfoWaveform::Triangle:
            addLines (path, { corner (0, 0), corner (0.25f, 1), corner (0.75f, -1), corner (1, 0) });
            break;
        case LfoWaveform::Trapezoid:
            addLines (path, { corner (0, 0), corner (0.125f, 1), corner (0.375f, 1), corner (0.625f, -1),
                              corner (0.875f, -1), corner (1, 0) });
            break;
        case LfoWaveform::Parabolic:
            return curve (innerHeight, parabolic);
        case LfoWaveform::Warped:
            return curve (innerHeight + 2.0f, warped);
    }

    return path;
}
} // namespace tavorlane
