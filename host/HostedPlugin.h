#pragma once

#include "host/Transport.h"

namespace host
{
/** An instance of the module that this build made, loaded from disk through its VST3 interface.

    Message thread only. The module is unloaded when the framework shuts down, which is when the last
    HostedPlugin goes unless something else keeps the framework alive. Failures throw HostError.
*/
class HostedPlugin
{
public:
    static constexpr int blockSize = 512;

    HostedPlugin();

    juce::AudioPluginInstance& operator*() const { return *instance; }
    juce::AudioPluginInstance* operator->() const { return instance.get(); }

    /** Finds a parameter by its name, whatever its case and blanks, or by its ID. */
    juce::AudioProcessorParameter& parameter (const juce::String& name) const;

    /** Sets a parameter from a text such as "-80", "- 80.0 %" or "Triangle". */
    void set (const juce::String& name, const juce::String& text);

    /** Activates the plug-in and resets it, so that the parameters hold from the first sample on. */
    void start (double sampleRate, int inputChannels = 2, int outputChannels = 2);

    void process (juce::AudioBuffer<float>& audio) { transport.process (*instance, audio, blockSize); }

    Transport transport;

private:
    juce::ScopedJuceInitialiser_GUI framework;
    std::unique_ptr<juce::AudioPluginInstance> instance;
};
} // namespace host
