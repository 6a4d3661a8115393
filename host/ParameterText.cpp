/*
 * Converts what a user typed into a parameter's value from 0 to 1, and throws an error that names
 * the legal values if the text does not fit. Discrete parameters are matched against their
 * choices, others are read as a number with or without its unit. Choices, limits and unit all come
 * from the parameter's own texts.
 */
#include "host/ParameterText.h"

#include "host/HostError.h"

namespace host
{
namespace
{
HostError noValueOf (const juce::AudioProcessorParameter& parameter, const juce::String& text,
                     const juce::String& legal)
{
    return HostError (text.quoted() + " is no value of " + parameter.getName (maximumTextLength) + ", which takes "
                      + legal);
}

float choiceForText (const juce::AudioProcessorParameter& parameter, const juce::String& text)
{
    juce::StringArray choices;

    for (auto step = 0; step < parameter.getNumSteps(); ++step)
    {
        // Spreads the steps evenly from 0 to 1: with five choices, step 1 is 0.25.
        const auto value = (float) step / (float) (parameter.getNumSteps() - 1);
        choices.add (parameter.getText (value, maximumTextLength));

        // The index is accepted as well as the name. The list is complete only if nothing matches,
        // which is when the error needs it.
        if (text.equalsIgnoreCase (choices[step]) || text == juce::String (step))
            return value;
    }

    throw noValueOf (parameter, text, choices.joinIntoString (", "));
}

float quantityForText (const juce::AudioProcessorParameter& parameter, const juce::String& text)
{
    const auto lowest = parameter.getText (0.0f, maximumTextLength);
    const auto highest = parameter.getText (1.0f, maximumTextLength);
    // What follows the number is the unit: "100.0 %" leaves "%".
    const auto unit = highest.trimCharactersAtStart ("+-0123456789. ");
    const auto wholeNumbersOnly = ! highest.containsChar ('.');

    const auto withoutUnit = [&] (const juce::String& quantity)
    {
        const auto number = quantity.endsWithIgnoreCase (unit) ? quantity.dropLastCharacters (unit.length()) : quantity;
        // "- 80.0 %" has lost its unit by now, and closing the gap after the sign makes it
        // "-80.0".
        return number.replace ("- ", "-").replace ("+ ", "+").trim();
    };

    const auto number = parseNumber (withoutUnit (text));

    if (! number || number < parseNumber (withoutUnit (lowest)) || number > parseNumber (withoutUnit (highest))
        || (wholeNumbersOnly && *number != std::floor (*number)))
        throw noValueOf (parameter, text, (wholeNumbersOnly ? "whole numbers " : "") + lowest + " to " + highest);

    // The parameter maps the checked number to its own range, so no scaling is repeated here.
    return parameter.getValueForText (juce::String (*number, 9));
}
} // namespace

std::optional<double> parseNumber (const juce::String& text)
{
    // Keeps out what strtod() would also accept, such as "inf", "nan" and hexadecimal.
    if (! text.containsOnly ("+-.0123456789eE") || text.isEmpty())
        return {};

    char* end = nullptr;
    const auto number = std::strtod (text.toRawUTF8(), &end);
    // The number must use up the whole text: "1-2" stops at the second sign and fails, and "1e999"
    // fails as an infinity.
    return *end == '\0' && std::isfinite (number) ? std::optional (number) : std::nullopt;
}

float valueForText (const juce::AudioProcessorParameter& parameter, const juce::String& text)
{
    return parameter.isDiscrete() ? choiceForText (parameter, text.trim()) : quantityForText (parameter, text.trim());
}
} // namespace host
