/*
 * Turns plain parameter values into display text and typed text back into values. The two
 * factories return functions that hold their own copy of the format, so they can outlive the call.
 * Signed formats are written with a space after the sign, which textToValue removes again before
 * it reads the number.
 */
#include "engine/ValueFormat.h"

namespace
{
juce::String withDecimals (float value, int decimals)
{
    return juce::String ((double) value, decimals);
}

/** The sign follows the exact value, so a value that rounds to zero still shows its side. */
juce::String withSign (float value, int decimals)
{
    const auto* sign = value < 0.0f ? "- " : value > 0.0f ? "+ " : "";
    return sign + withDecimals (std::abs (value), decimals);
}

juce::String frequencyText (float hertz)
{
    // 0.25 gives "0.25 Hz", 440 gives "440.0 Hz" and 1500 gives "1.50 kHz".
    if (hertz < 1000.0f)
        return withDecimals (hertz, hertz < 10.0f ? 2 : 1) + " Hz";

    return withDecimals (hertz * 0.001f, 2) + " kHz";
}

juce::String valueToText (ValueFormat format, float value)
{
    switch (format)
    {
        case ValueFormat::plainInteger:
            return juce::String ((int) value);
        case ValueFormat::frequency:
            return frequencyText (value);
        case ValueFormat::signedMilliseconds:
            return withSign (value, 2) + " ms";
        case ValueFormat::percent:
            return withDecimals (value, 1) + " %";
        case ValueFormat::signedPercent:
            return withSign (value, 1) + " %";
    }

    return {};
}

float textToValue (ValueFormat format, juce::String text)
{
    const auto isSigned = format == ValueFormat::signedMilliseconds || format == ValueFormat::signedPercent;
    text = text.trimStart();

    // JUCE's number parser expects the digits right after the sign, so "- 3.00 ms" is closed up to
    // "-3.00 ms" and reads as -3.
    if (isSigned && (text.startsWithChar ('-') || text.startsWithChar ('+')))
        text = text.substring (0, 1) + text.substring (1).trimStart();

    const auto value = text.getFloatValue();
    // JUCE parses the typed word "nan" as a NaN, which must not reach the parameter.
    return std::isnan (value) ? 0.0f : value;
}
} // namespace

std::function<juce::String (float, int)> makeValueToText (ValueFormat format)
{
    return [format] (float value, int) { return valueToText (format, value); };
}

std::function<float (const juce::String&)> makeTextToValue (ValueFormat format)
{
    return [format] (const juce::String& text) { return textToValue (format, text); };
}
