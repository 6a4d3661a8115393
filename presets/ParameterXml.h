#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** The "Parameters" element that state documents and preset files share. Message thread only. */
namespace tavorlane::ParameterXml
{
/** Adds the element to `document`, with the values that the parameters have at this moment. */
void write (juce::AudioProcessorValueTreeState&, juce::XmlElement& document);

enum class Result
{
    applied,
    absent,
    tooLarge ///< written again, with the parameters that it lacks, it would not pass the XmlCheck
};

/** Applies the element in `document`, or else changes nothing.

    A parameter that is not listed keeps its value. One listed without a number gets its default, and any
    number is brought into its range. Whatever else the element holds is kept and written again.
*/
Result read (juce::AudioProcessorValueTreeState&, const juce::XmlElement& document);
} // namespace tavorlane::ParameterXml
