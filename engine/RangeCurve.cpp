/*
 * Maps plain values to positions from 0 to 1 and back, in a straight line or along a square. The
 * quadratic pair is built on the linear one.
 */
#include "engine/RangeCurve.h"

namespace
{
float linearTo0To1 (float start, float end, float value)
{
    // The end must lie above the start, since their difference is the divisor.
    return (juce::jlimit (start, end, value) - start) / (end - start);
}

float linearFrom0To1 (float start, float end, float position)
{
    return juce::jlimit (0.0f, 1.0f, position) * (end - start) + start;
}

float quadraticTo0To1 (float start, float end, float value)
{
    // In a range of 0 to 100, the value 25 gives 0.25 and so sits at position 0.5;
    // quadraticFrom0To1 squares that back to 0.25, which is 25.
    return std::pow (linearTo0To1 (start, end, value), 0.5f);
}

float quadraticFrom0To1 (float start, float end, float position)
{
    return linearFrom0To1 (start, end, std::pow (position, 2.0f));
}
} // namespace

juce::NormalisableRange<float>::ValueRemapFunction makeConvertTo0To1 (RangeCurve curve)
{
    return curve == RangeCurve::quadratic ? quadraticTo0To1 : linearTo0To1;
}

juce::NormalisableRange<float>::ValueRemapFunction makeConvertFrom0To1 (RangeCurve curve)
{
    return curve == RangeCurve::quadratic ? quadraticFrom0To1 : linearFrom0To1;
}
