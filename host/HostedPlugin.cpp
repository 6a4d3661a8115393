/*
 * Loads a VST3 module and wraps its instance for callers that set parameters and push audio
 * through it. The constructor either obtains an instance or throws, so the other methods use it
 * without a check. start() has to come before process(), and a further call sets the plug-in up
 * anew.
 */
#include "host/HostedPlugin.h"

#include "host/HostError.h"
#include "host/ParameterText.h"

namespace host
{
HostedPlugin::HostedPlugin()
{
    const juce::String path { juce::CharPointer_UTF8 (QUENOX_MODULE_PATH) };

    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> types;
    format.findAllTypesForFile (types, juce::File (path).getFullPathName());

    if (! types.isEmpty())
        instance = format.createInstanceFromDescription (*types.getFirst(), 48000.0, blockSize);

    // Covers both a module in which no type was found and a type that could not be instantiated.
    if (instance == nullptr)
        throw HostError ("cannot load the module " + path);
}

juce::AudioProcessorParameter& HostedPlugin::parameter (const juce::String& name) const
{
    // VST3 knows a parameter by a number, which the framework derives from the ID's text.
    const juce::String vst3Id { name.hashCode() & 0x7fffffff };
    juce::StringArray names;

    for (auto index = 0; index < instance->getParameters().size(); ++index)
    {
        auto& candidate = *instance->getHostedParameter (index);
        const auto candidateName = candidate.getName (maximumTextLength);

        // Name and ID are both tried on one parameter before the next, so the first match in the
        // plug-in's order wins.
        if (candidateName.removeCharacters (" ").equalsIgnoreCase (name.removeCharacters (" "))
            || candidate.getParameterID() == vst3Id)
            return candidate;

        names.add (candidateName);
    }

    throw HostError ("there is no parameter " + name.quoted() + "; the parameters are " + names.joinIntoString (", "));
}

void HostedPlugin::set (const juce::String& name, const juce::String& text)
{
    auto& target = parameter (name);
    // Text that does not fit throws from valueForText() before the parameter changes.
    target.setValue (valueForText (target, text));
}

void HostedPlugin::start (double sampleRate, int inputChannels, int outputChannels)
{
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (juce::AudioChannelSet::canonicalChannelSet (inputChannels));
    layout.outputBuses.add (juce::AudioChannelSet::canonicalChannelSet (outputChannels));

    // The bus layout may change only while the plug-in is inactive, and prepareToPlay() needs the
    // final layout, hence the order of these calls.
    instance->releaseResources();

    if (! instance->setBusesLayout (layout))
        throw HostError ("the plug-in takes mono or stereo audio, not " + juce::String (inputChannels) + " channels");

    instance->prepareToPlay (sampleRate, blockSize);
    instance->reset();
}
} // namespace host
