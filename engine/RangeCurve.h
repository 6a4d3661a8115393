#pragma once

#include <juce_core/juce_core.h>

/** How a parameter's plain value maps to its normalised position from 0 to 1. */
enum class RangeCurve
{
    linear,
    quadratic ///< the lower half of the travel covers the lowest quarter of the range
};

/** The two directions of a curve. The functions run on the audio thread: they hold no state and allocate nothing. */
juce::NormalisableRange<float>::ValueRemapFunction makeConvertTo0To1 (RangeCurve);
juce::NormalisableRange<float>::ValueRemapFunction makeConvertFrom0To1 (RangeCurve);
