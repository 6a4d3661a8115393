#pragma once

#include "widgets/Drawing.h"

namespace tavorlane
{
/** A button without background or hover look, drawn in one colour. It clicks at the press, not at the release. */
class DrawnButton : public juce::TextButton
{
public:
    /** These hide juce::TextButton's own, which a drawn button does not use. */
    enum ColourIds
    {
        buttonColourId = 0x2000100,
        buttonDownColourId = 0x2000101
    };

protected:
    DrawnButton (const juce::String& name, juce::Colour colour) : juce::TextButton (name)
    {
        setTriggeredOnMouseDown (true);

        // With the focus, which any click in the editor would hand it, Return would resize or change the preset.
        setWantsKeyboardFocus (false);

        setColour (buttonColourId, colour);
        setColour (buttonDownColourId, Palette::grey);
    }

    juce::Colour getDrawingColour() const
    {
        return findColour (isMouseButtonDown() ? buttonDownColourId : buttonColourId);
    }
};
} // namespace tavorlane
