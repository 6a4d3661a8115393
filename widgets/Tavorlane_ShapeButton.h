#pragma once

#include "widgets/DrawnButton.h"

namespace tavorlane
{
/** A button that is a small line drawing, made for a size of 20 by 20. */
class Tavorlane_ShapeButton : public DrawnButton
{
public:
    enum Shape
    {
        topLeftCorner,
        bottomRightCorner,
        leftChevron,
        rightChevron,
        plus,
        box
    };

    Tavorlane_ShapeButton() : DrawnButton ("Shape", Palette::white) {}

    /** Any index that is not a Shape draws nothing. */
    void setShape (int newShape);

    void paint (juce::Graphics&) override;

private:
    int shape = topLeftCorner;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tavorlane_ShapeButton)
};
} // namespace tavorlane
