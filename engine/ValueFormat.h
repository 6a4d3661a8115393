#pragma once

#include <juce_core/juce_core.h>

/** How a parameter words its plain value. */
enum class ValueFormat
{
    plainInteger,       ///< "8"
    frequency,          ///< "0.25 Hz"
    signedMilliseconds, ///< "- 3.00 ms"
    percent,            ///< "50.0 %"
    signedPercent       ///< "+ 50.0 %"
};

/** The function ignores its maximum length: a text is never shortened. */
std::function<juce::String (float value, int maximumLength)> makeValueToText (ValueFormat);

/** Reads a typed text, the format's own included. One that holds no number gives 0, never NaN. */
std::function<float (const juce::String&)> makeTextToValue (ValueFormat);
