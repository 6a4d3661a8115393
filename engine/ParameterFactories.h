#pragma once

#include "engine/RangeCurve.h"
#include "engine/ValueFormat.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** Ranges and defaults are plain values, in the unit that the parameter's text shows. */
std::unique_ptr<juce::AudioParameterFloat> makeFloatParameter (juce::String id, juce::String name,
                                                               juce::Range<float> range, float defaultValue,
                                                               ValueFormat, RangeCurve);

std::unique_ptr<juce::AudioParameterInt> makeIntParameter (juce::String id, juce::String name, juce::Range<int> range,
                                                           int defaultValue);

/** Off by default. */
std::unique_ptr<juce::AudioParameterBool> makeBoolParameter (juce::String id, juce::String name);

/** The first choice is the default. */
std::unique_ptr<juce::AudioParameterChoice> makeChoiceParameter (juce::String id, juce::String name,
                                                                 juce::StringArray choices);
