#pragma once

#include "platform/Platform.h"

#include <juce_core/juce_core.h>

/** Texts that the whole plug-in shares. Projects and presets store the IDs and names: never change them. */
namespace ProductConstants
{
inline const juce::String zeroID { "Zero" };
inline const juce::String feedbackID { "Feedback" };
inline const juce::String levelID { "Level" };
inline const juce::String mixID { "Mix" };
inline const juce::String frequencyID { "Frequency" };
inline const juce::String rateNumeratorID { "RateNumerator" };
inline const juce::String rateDenominatorID { "RateDenominator" };
inline const juce::String syncID { "Sync" };
inline const juce::String depthID { "Depth" };
inline const juce::String waveformID { "Waveform" };
inline const juce::String stereoID { "Stereo" };

inline const juce::String makerName { "Tavorlane" };
inline const juce::String productName { "Quenox v2" };
inline const juce::String versionString { QUENOX_VERSION };

inline const juce::String presetWildcard { "*.qx" };

/** Plain text with forward slashes. Installing creates these; the plug-in does not. */
inline const juce::String presetFolder = tavorlane::platform::presetRoot() + makerName + "/" + productName + "/Presets";
inline const juce::String defaultPresetPath = presetFolder + "/Factory/Default.qx";
} // namespace ProductConstants
