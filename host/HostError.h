#pragma once

#include <juce_core/juce_core.h>

#include <stdexcept>

namespace host
{
/** A failure, worded as the one line that the user gets to see. */
struct HostError : std::runtime_error
{
    explicit HostError (const juce::String& message) : std::runtime_error (message.toStdString()) {}
};
} // namespace host
