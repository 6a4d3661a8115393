#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace tavorlane
{
/** A control or display that shows a parameter. */
class Tavorlane_ParameterListener
{
public:
    virtual ~Tavorlane_ParameterListener() = default;

    /** Called on the message thread with the parameter's plain value. */
    virtual void parameterChanged (juce::RangedAudioParameter* parameter, float value) = 0;
};
} // namespace tavorlane
