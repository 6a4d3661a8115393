/*
 * Builds the four kinds of host parameter and hands each to the caller as its sole owner. Float
 * parameters take their range mapping from RangeCurve and both text directions from ValueFormat.
 * Integers use only the number-to-text direction, and switches and choices keep JUCE's own
 * wording.
 */
#include "engine/ParameterFactories.h"

std::unique_ptr<juce::AudioParameterFloat> makeFloatParameter (juce::String id, juce::String name,
                                                               juce::Range<float> range, float defaultValue,
                                                               ValueFormat format, RangeCurve curve)
{
    // JUCE expects the function from position to plain value first. Both have the same type, so
    // swapping them would still compile and break the mapping. No interval is given, so values do
    // not snap to steps.
    const juce::NormalisableRange<float> curvedRange { range.getStart(), range.getEnd(), makeConvertFrom0To1 (curve),
                                                       makeConvertTo0To1 (curve) };

    const auto attributes = juce::AudioParameterFloatAttributes()
                                .withStringFromValueFunction (makeValueToText (format))
                                .withValueFromStringFunction (makeTextToValue (format));

    return std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { id }, name, curvedRange, defaultValue,
                                                        attributes);
}

std::unique_ptr<juce::AudioParameterInt> makeIntParameter (juce::String id, juce::String name, juce::Range<int> range,
                                                           int defaultValue)
{
    // The shared formatter takes a float, whereas this parameter type passes an int, hence the
    // wrapper. It holds its own copy of the formatter, because the parameter outlives this
    // function.
    const auto attributes = juce::AudioParameterIntAttributes().withStringFromValueFunction (
        [toText = makeValueToText (ValueFormat::plainInteger)] (int value, int maximumLength)
        { return toText ((float) value, maximumLength); });

    return std::make_unique<juce::AudioParameterInt> (juce::ParameterID { id }, name, range.getStart(), range.getEnd(),
                                                      defaultValue, attributes);
}

std::unique_ptr<juce::AudioParameterBool> makeBoolParameter (juce::String id, juce::String name)
{
    return std::make_unique<juce::AudioParameterBool> (juce::ParameterID { id }, name, false);
}

std::unique_ptr<juce::AudioParameterChoice> makeChoiceParameter (juce::String id, juce::String name,
                                                                 juce::StringArray choices)
{
    return std::make_unique<juce::AudioParameterChoice> (juce::ParameterID { id }, name, choices, 0);
}
