#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace test
{
/** A component as painted, by default so enlarged that thin lines have solid pixels. Places are in its own pixels. */
class Picture
{
public:
    using Area = juce::Rectangle<float>;

    explicit Picture (juce::Component& component, float enlargement = 4.0f)
        : zoom (enlargement),
          image (component.createComponentSnapshot (component.getLocalBounds(), true, zoom))
    {
    }

    juce::uint32 colourAt (float x, float y) const
    {
        return image.getPixelAt ((int) (x * zoom), (int) (y * zoom)).getARGB();
    }

    /** The smallest rectangle around everything of this colour within `area`; empty if there is none. */
    Area boundsOf (juce::uint32 colour, Area area) const
    {
        Area bounds;

        forEachPixel (area,
                      [&] (float x, float y)
                      {
                          if (colourAt (x, y) == colour)
                              bounds = bounds.getUnion ({ x, y, 1.0f / zoom, 1.0f / zoom });
                      });

        return bounds;
    }

    /** Three rows of three marks, such as "..# #.. ..#" for "<": where a line drawing within `area` has ink. */
    juce::String sketchOf (juce::uint32 colour, Area area) const
    {
        const auto middleOfLines = boundsOf (colour, area).reduced (1.125f);
        juce::String sketch;

        for (const auto y : { 0.0f, 0.5f, 1.0f })
        {
            for (const auto x : { 0.0f, 0.5f, 1.0f })
            {
                const auto place = middleOfLines.getRelativePoint (x, y);
                sketch += colourAt (place.x, place.y) == colour ? "#" : ".";
            }

            sketch += " ";
        }

        return sketch.trimEnd();
    }

    bool matches (const Picture& other, Area area) const
    {
        auto same = true;
        forEachPixel (area, [&] (float x, float y) { same = same && colourAt (x, y) == other.colourAt (x, y); });
        return same;
    }

private:
    template <typename Visit>
    void forEachPixel (Area area, Visit visit) const
    {
        for (auto y = area.getY(); y < area.getBottom(); y += 1.0f / zoom)
            for (auto x = area.getX(); x < area.getRight(); x += 1.0f / zoom)
                visit (x, y);
    }

    float zoom;
    juce::Image image;
};
} // namespace test
