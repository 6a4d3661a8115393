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

juce::Typeface::Ptr uiTypeface()
{
    return juce::Typeface::createSystemTypefaceFor (BinaryData::InterfaceFont_otf, BinaryData::InterfaceFont_otfSize);
}

struct InterfaceFonts : juce::DeletedAtShutdown
{
    ~InterfaceFonts() override { clearSingletonInstance(); }

    juce::Font withEm (float pixels) const { return uiFont.withHeight (pixels * lineHeightInEms); }

    const juce::Font uiFont { uiTypeface() };
    const juce::Font size8 = withEm (8), size10 = withEm (10), size12 = withEm (12), size13 = withEm (13),
                     size14 = withEm (14);

    JUCE_DECLARE_SINGLETON (InterfaceFonts, false)
};

JUCE_IMPLEMENT_SINGLETON (InterfaceFonts)
} // namespace

// clang-format off
const juce::Font& uiFont8()  { return InterfaceFonts::getInstance()->size8; }
const juce::Font& uiFont10() { return InterfaceFonts::getInstance()->size10; }
const juce::Font& uiFont12() { return InterfaceFonts::getInstance()->size12; }
const juce::Font& uiFont13() { return InterfaceFonts::getInstance()->size13; }
const juce::Font& uiFont14() { return InterfaceFonts::getInstance()->size14; }
// clang-format on
} // namespace tavorlane
