/*
 * Checks the five interface fonts against the metrics of the font file, and a drawn button through
 * simulated mouse events and the colour of one pixel. Both tests start the framework first,
 * because fonts and components depend on it.
 */
#include "tests/support/Mouse.h"
#include "tests/support/Picture.h"
#include "widgets/Fonts.h"
#include "widgets/Tavorlane_ShapeButton.h"

#include <gtest/gtest.h>

using namespace tavorlane;
using namespace test;

namespace
{
TEST (Fonts, APointHeightIsTheEmSizeOfTheEmbeddedFace)
{
    // The fonts are deleted with this object, so it has to outlive every use of them.
    const juce::ScopedJuceInitialiser_GUI framework;

    // In the font file an H advances by 721 and stands 694 tall, on an em of 1000.
    for (const auto& [font, em] : { std::pair { uiFont8(), 8.0f },
                                    { uiFont10(), 10.0f },
                                    { uiFont12(), 12.0f },
                                    { uiFont13(), 13.0f },
                                    { uiFont14(), 14.0f } })
    {
        juce::GlyphArrangement glyphs;
        glyphs.addLineOfText (font, "H", 0.0f, 0.0f);
        juce::Path outline;
        glyphs.createPath (outline);

        // At an em of 12 the width is 0.721 * 12 = 8.652.
        EXPECT_NEAR (font.getStringWidthFloat ("H"), 0.721f * em, 0.01f);
        EXPECT_NEAR (outline.getBounds().getHeight(), 0.694f * em, 0.01f);
        EXPECT_NEAR (font.getAscent(), 0.983f * em, 0.01f);
    }
}

TEST (DrawnButtons, ClickAtThePressAndStayInTheirDownColourUntilTheRelease)
{
    const juce::ScopedJuceInitialiser_GUI framework;
    auto clicks = 0;

    Tavorlane_ShapeButton button;
    button.setSize (20, 20);
    button.setShape (Tavorlane_ShapeButton::plus);
    button.onClick = [&] { ++clicks; };
    Mouse mouse { button };

    mouse.press ({ 10, 10 });
    mouse.dragUp (-100);
    EXPECT_EQ (clicks, 1);
    // Both strokes of the plus cover this point, where they cross.
    EXPECT_EQ (Picture (button).colourAt (8.0f, 10.0f), 0xff808080);

    mouse.dragUp (100);
    mouse.release();
    EXPECT_EQ (clicks, 1);
    EXPECT_EQ (Picture (button).colourAt (8.0f, 10.0f), 0xffffffff);
}
} // namespace
