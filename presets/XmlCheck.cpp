/*
 * Judges raw text before it reaches the XML parser. One pass counts each "<" and looks at what
 * follows each "<" and "&", and the encoding is checked at the end. The second public function
 * serves the writing side: it replaces characters whose numeric reference the check would refuse.
 */
#include "presets/XmlCheck.h"

#include <charconv>

namespace tavorlane::XmlCheck
{
namespace
{
constexpr juce::uint32 lastCharacter = 0x10ffff;
constexpr juce::juce_wchar replacementCharacter = 0xfffd;

bool startsWith (std::string_view text, std::string_view start)
{
    return text.substr (0, start.size()) == start;
}

/** Surrogates pass: the framework decodes a file in UTF-16 to those. */
bool isShortestUtf8 (const std::string& text)
{
    if (! juce::CharPointer_UTF8::isValidString (text.c_str(), (int) text.size()))
        return false;

    // The parser would read a longer form of "&" or "<" as that character, unseen by any check of the bytes.
    return juce::CharPointer_UTF8::getBytesRequiredFor (juce::CharPointer_UTF8 (text.c_str())) == text.size();
}

bool startsWithReference (std::string_view text)
{
    for (const auto* named : { "&amp;", "&lt;", "&gt;", "&quot;", "&apos;" })
        if (startsWith (text, named))
            return true;

    if (! startsWith (text, "&#"))
        return false;

    const auto isHex = startsWith (text, "&#x");
    const auto* end = text.data() + text.size();

    // It stays 0 if there are no digits, or too many.
    juce::uint32 character = 0;
    // "&#65;" gives 65 and stops at the semicolon, so it passes. "&#x110000;" gives 1114112, one
    // more than the last character, and fails. The end is compared before the semicolon is read,
    // because the text may stop right after the digits.
    const auto* afterDigits = std::from_chars (text.data() + (isHex ? 3 : 2), end, character, isHex ? 16 : 10).ptr;

    return character >= 1 && character <= lastCharacter && afterDigits != end && *afterDigits == ';';
}
} // namespace

bool accepts (std::string_view text)
{
    text = text.substr (0, text.find ('\0'));
    auto tags = 0;

    for (auto rest = text; ! rest.empty(); rest.remove_prefix (1))
    {
        if (rest.front() == '&' && ! startsWithReference (rest))
            return false;

        if (rest.front() != '<')
            continue;

        // This must be worked out before the count goes up below, since zero tags so far is what
        // marks the first "<". A later "<?xml" is refused like other processing instructions.
        const auto isDeclaration = tags == 0 && startsWith (rest, "<?xml");

        // The count is raised first, so the 800th "<" still passes and the 801st does not.
        if (++tags > mostTags || startsWith (rest, "<!DOCTYPE") || (startsWith (rest, "<?") && ! isDeclaration))
            return false;
    }

    // The copy adds the closing zero that the UTF-8 functions rely on and that a view need not
    // have.
    return isShortestUtf8 (std::string (text));
}

juce::String withLegalCharacters (const juce::String& text)
{
    std::vector<juce::juce_wchar> characters;

    // The terminating zero ends the loop. The cast to unsigned turns a negative number into a huge
    // one, so it is replaced too instead of passing as small.
    for (auto rest = text.getCharPointer(); const auto character = rest.getAndAdvance();)
        characters.push_back ((juce::uint32) character <= lastCharacter ? character : replacementCharacter);

    // The pointer type carries no length, so the string is read up to this zero.
    characters.push_back (0);
    return juce::CharPointer_UTF32 (characters.data());
}
} // namespace tavorlane::XmlCheck
