#pragma once

#include <juce_core/juce_core.h>

/** Texts that the whole plug-in shares. Projects and presets store them, so they must never change. */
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

/** The exception: this one follows the project's version in CMakeLists.txt. */
inline const juce::String versionString { QUENOX_VERSION };
} // namespace ProductConstants
