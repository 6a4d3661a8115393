#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace tavorlane
{
/** A plain value as its parameter words it. */
inline juce::String valueText (const juce::RangedAudioParameter& parameter, float value)
{
    constexpr int maximumLength = 100;
    return parameter.getText (parameter.convertTo0to1 (value), maximumLength);
}
} // namespace tavorlane
