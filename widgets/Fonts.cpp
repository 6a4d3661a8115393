#include "widgets/Fonts.h"

#include <BinaryData.h>

namespace tavorlane
{
namespace
{
/** The face's ascent plus descent (983 + 217) over its em (1000). Change it with the font file.

    Font::withPointHeight finds this ratio on Windows, but on Linux it takes the ascent for the em.
*/
constexpr float lineHeightInEms = 1.2f;

const juce::Font& uiFont()
{
    static const juce::Font font = []
    {
        const auto uiTypeface =
            juce::Typeface::createSystemTypefaceFor (BinaryData::InterfaceFont_otf, BinaryData::InterfaceFont_otfSize);
        return juce::Font (uiTypeface);
    }();

    return font;
}

template <int pointHeight>
const juce::Font& sizedFont()
{
    static const auto font = uiFont().withHeight (pointHeight * lineHeightInEms);
    return font;
}
} // namespace

// clang-format off
const juce::Font& uiFont8()  { return sizedFont<8>(); }
const juce::Font& uiFont10() { return sizedFont<10>(); }
const juce::Font& uiFont12() { return sizedFont<12>(); }
const juce::Font& uiFont13() { return sizedFont<13>(); }
const juce::Font& uiFont14() { return sizedFont<14>(); }
// clang-format on
} // namespace tavorlane
