#pragma once

#include <juce_graphics/juce_graphics.h>

/** The embedded typeface in its five sizes. The number is the em size in logical pixels, on every platform.

    The fonts are made at their first use and go when the framework shuts down, with the last instance. As plain
    globals they would be made before the framework's own statics and outlive them.
*/
namespace tavorlane
{
const juce::Font& uiFont8();
const juce::Font& uiFont10();
const juce::Font& uiFont12();
const juce::Font& uiFont13();
const juce::Font& uiFont14();
} // namespace tavorlane
