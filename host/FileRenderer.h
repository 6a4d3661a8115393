#pragma once

#include "host/HostedPlugin.h"

#include <optional>

namespace host
{
/** Passes a WAV file, or without one the demo signal, through the plug-in into a 32-bit floating-point WAV file.

    Throws HostError. The output appears whole or not at all, and never replaces the input.
*/
void renderFile (HostedPlugin&, const std::optional<juce::File>& input, const juce::File& output);
} // namespace host
