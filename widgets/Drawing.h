#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tavorlane
{
namespace Palette
{
inline const juce::Colour blue { 0xff52b4eb };
inline const juce::Colour red { 0xffe65758 };
inline const juce::Colour yellow { 0xffd9e360 };
inline const juce::Colour dark { 0xff2a2a2a };
inline const juce::Colour grey { 0xff808080 };
inline const juce::Colour light { 0xffdcdcdc };
inline const juce::Colour white { 0xffffffff };
} // namespace Palette

inline constexpr float lineThickness = 2.0f;

/** Strokes a path in the current colour, the way that every line of the editor is drawn. */
inline void strokeLine (juce::Graphics& g, const juce::Path& path)
{
    g.strokePath (path, { lineThickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
}

/** Adds a sub-path of straight lines through the points, of which there must be at least one. */
inline void addLines (juce::Path& path, std::initializer_list<juce::Point<float>> points)
{
    path.startNewSubPath (*points.begin());
    std::for_each (points.begin() + 1, points.end(), [&] (auto point) { path.lineTo (point); });
}

/** Where a knob of any kind has its disc or ring. */
inline juce::Rectangle<float> knobFace (const juce::Component& knob)
{
    return knob.getLocalBounds().toFloat().reduced (7.0f);
}
} // namespace tavorlane
