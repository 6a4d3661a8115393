#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace test
{
/** A component as painted, four times enlarged so that thin lines have solid pixels. Places are in its own pixels. */
class Picture
{
public:
    using Area = juce::Rectangle<float>;

    explicit Picture (juce::Component& component)
        : image (component.createComponentSnapshot (component.getLocalBounds(), true, zoom))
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

    bool matches (const Picture& other, Area area) const
    {
        auto same = true;
        forEachPixel (area, [&] (float x, float y) { same = same && colourAt (x, y) == other.colourAt (x, y); });
        return same;
    }

private:
    static constexpr float zoom = 4.0f;

    template <typename Visit>
    static void forEachPixel (Area area, Visit visit)
    {
        for (auto y = area.getY(); y < area.getBottom(); y += 1.0f / zoom)
            for (auto x = area.getX(); x < area.getRight(); x += 1.0f / zoom)
                visit (x, y);
    }

    juce::Image image;
};
} // namespace test
