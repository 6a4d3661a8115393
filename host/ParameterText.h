#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <optional>

namespace host
{
inline constexpr int maximumTextLength = 100;

/** A decimal number that a user typed, with nothing before or after it. */
std::optional<double> parseNumber (const juce::String& text);

/** The normalised value for a typed text. Throws HostError if the text is no value of the parameter.

    A plug-in makes some value of any text, so the check is the host's. It goes by the parameter's own texts.
*/
float valueForText (const juce::AudioProcessorParameter&, const juce::String& text);
} // namespace host
