/*
 * Moves parameter values between the value tree state and an XML document. Reading looks for the
 * element named after the state's type, copies it into a tree, makes the values legal, fills in
 * the parameters that are missing and tries whether the result could be read again. The live state
 * is replaced after all of that has succeeded, so an early return leaves the parameters as they
 * were.
 */
#include "presets/ParameterXml.h"

#include "presets/XmlCheck.h"

namespace tavorlane::ParameterXml
{
namespace
{
constexpr auto parameterTag = "PARAM";
constexpr auto idAttribute = "id";
constexpr auto valueAttribute = "value";

/** Unlike ValueTree::fromXml, this passes over stray text and decodes no attribute. */
juce::ValueTree toValueTree (const juce::XmlElement& element, const juce::Identifier& type)
{
    juce::ValueTree tree { type };

    for (auto i = 0; i < element.getNumAttributes(); ++i)
        tree.setProperty (element.getAttributeName (i), element.getAttributeValue (i), nullptr);

    for (const auto* child : element.getChildIterator())
        if (! child->isTextElement())
            tree.appendChild (toValueTree (*child, child->getTagName()), nullptr);

    return tree;
}

/** A NaN would pass every clamp on its way to the signal path. */
float legalValue (const juce::RangedAudioParameter& parameter, const juce::String& text)
{
    const auto value = text.getFloatValue();
    // getFloatValue gives 0 for text without a number, so this test tells "0" from "abc". Signs
    // and points are trimmed first: "-.5" leaves "5", which is a digit.
    const auto startsWithDigits = juce::CharacterFunctions::isDigit (text.trimStart().trimCharactersAtStart ("+-.")[0]);

    // An infinity has no leading digit when it is spelled "inf", yet it still snaps into the
    // range. Text that fails both tests, such as "nan" or an empty string, gets the default below.
    if (std::isinf (value) || (startsWithDigits && ! std::isnan (value)))
        return parameter.getNormalisableRange().snapToLegalValue (value);

    return parameter.convertFrom0to1 (parameter.getDefaultValue());
}

void makeValuesLegal (const juce::AudioProcessorValueTreeState& valueTreeState, juce::ValueTree& state)
{
    // An entry whose id belongs to no parameter is passed over unchanged, so it is still there at
    // the next write.
    for (auto entry : state)
        if (const auto* parameter = valueTreeState.getParameter (entry[idAttribute].toString()))
            entry.setProperty (valueAttribute, legalValue (*parameter, entry[valueAttribute].toString()), nullptr);
}

/** replaceState would reset the parameters that the state lacks. */
void addUnlistedParameters (const juce::AudioProcessorValueTreeState& valueTreeState, juce::ValueTree& state)
{
    juce::StringArray ids;

    for (const auto* parameter : valueTreeState.processor.getParameters())
        if (const auto* withId = dynamic_cast<const juce::AudioProcessorParameterWithID*> (parameter))
            ids.add (withId->paramID);

    // Sorting makes the order of the added entries depend on the ids alone, not on the order in
    // which the processor lists its parameters.
    ids.sort (false);

    for (const auto& id : ids)
    {
        if (! state.getChildWithProperty (idAttribute, id).isValid())
        {
            // This value is in the parameter's own units, as in the listed entries, and not
            // normalised to 0 to 1.
            const auto value = valueTreeState.getRawParameterValue (id)->load();
            state.appendChild ({ parameterTag, { { idAttribute, id }, { valueAttribute, value } } }, nullptr);
        }
    }
}

bool wouldBeReadBack (const juce::ValueTree& state)
{
    // The element is wrapped in a parent because the parent's tags count towards the limit too.
    // The declaration takes one "<", and the parent and the state element take two each, so of the
    // 800 allowed, 795 remain for entries without children.
    juce::XmlElement document { "Document" };
    document.addChildElement (state.createXml().release());
    return XmlCheck::accepts (document.toString().toRawUTF8());
}
} // namespace

void write (juce::AudioProcessorValueTreeState& valueTreeState, juce::XmlElement& document)
{
    // The tree's own state lags behind the parameters until a timer, or copyState, brings it up to date.
    document.addChildElement (valueTreeState.copyState().createXml().release());
}

Result read (juce::AudioProcessorValueTreeState& valueTreeState, const juce::XmlElement& document)
{
    const auto type = valueTreeState.state.getType();

    for (const auto* element : document.getChildIterator())
    {
        // The first match decides and later ones are not looked at. Case is ignored here, and the
        // tree below gets the state's own type, so a differently spelled tag does not survive into
        // the state.
        if (element->getTagName().equalsIgnoreCase (type.toString()))
        {
            auto state = toValueTree (*element, type);
            makeValuesLegal (valueTreeState, state);
            addUnlistedParameters (valueTreeState, state);

            if (! wouldBeReadBack (state))
                return Result::tooLarge;

            valueTreeState.replaceState (state);
            return Result::applied;
        }
    }

    return Result::absent;
}
} // namespace tavorlane::ParameterXml
