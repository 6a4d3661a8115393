#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The editor's zoom. Message thread only. */
struct EditorScaleState
{
    static constexpr auto settingsKey = "EditorScale";

    /** The size at scale 1, in which every control is laid out. */
    static constexpr int baseWidth = 392, baseHeight = 393;
    static constexpr float defaultScale = 1.0f, step = 0.2f, minScale = 0.8f, maxScale = 2.0f;

    /** Clamps the scale and resizes the editor. A NaN gives the default. */
    void setScale (float newScale);

    juce::Component* editor = nullptr;
    float scale = defaultScale;
};
