/*
 * Builds one path for the current shape and strokes it in the colour that the base class gives for
 * the press state. The corners follow the button's size; the other shapes have fixed coordinates.
 */
#include "widgets/Tavorlane_ShapeButton.h"

namespace tavorlane
{
void Tavorlane_ShapeButton::setShape (int newShape)
{
    // exchange returns the old shape, so setting the same shape again costs no repaint.
    if (std::exchange (shape, newShape) != newShape)
        repaint();
}

void Tavorlane_ShapeButton::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth(), h = (float) getHeight();
    juce::Path path;

    switch (shape)
    {
        case topLeftCorner:
            addLines (path, { { 7.0f, h - 8.0f }, { 7.0f, 7.0f }, { w - 8.0f, 7.0f } });
            break;
        case bottomRightCorner:
            addLines (path, { { 8.0f, h - 7.0f }, { w - 7.0f, h - 7.0f }, { w - 7.0f, 8.0f } });
            break;
        case leftChevron:
            addLines (path, { { 12.0f, 6.0f }, { 8.0f, 10.0f }, { 12.0f, 14.0f } });
            break;
        case rightChevron:
            addLines (path, { { 8.0f, 6.0f }, { 12.0f, 10.0f }, { 8.0f, 14.0f } });
            break;
        case plus:
            // The bars are two sub-paths, or a line would join them.
            addLines (path, { { 8.0f, 6.0f }, { 8.0f, 14.0f } });
            addLines (path, { { 4.0f, 10.0f }, { 12.0f, 10.0f } });
            break;
        case box:
            path.addRoundedRectangle (5.0f, 6.0f, 10.0f, 8.0f, 1.5f);
            break;
        default:
            return;
    }

    g.setColour (getDrawingColour());
    strokeLine (g, path);
}
} // namespace tavorlane
