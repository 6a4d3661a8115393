#include "engine/TavorlaneTemplateAudioProcessor.h"

/** The module's creation function. The framework's VST3 client calls it and owns the result. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new TavorlaneTemplateAudioProcessor();
}
