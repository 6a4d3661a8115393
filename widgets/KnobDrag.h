#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tavorlane
{
/** The mouse handling that all knobs share: a vertical drag, or a double-click or Alt-click that asks for a reset. */
class KnobDrag
{
public:
    void press (const juce::MouseEvent& event)
    {
        lastDragY = event.position.y;
        resetting = event.getNumberOfClicks() >= 2 || event.mods.isAltDown();
    }

    /** Whether the latest press asked for a reset. Such a press does not drag. */
    bool isResetting() const { return resetting; }

    /** How far the mouse has gone up since the previous event, in the knob's own pixels. */
    float moveTo (const juce::MouseEvent& event)
    {
        return std::exchange (lastDragY, event.position.y) - event.position.y;
    }

private:
    float lastDragY = 0.0f;
    bool resetting = false;
};
} // namespace tavorlane
