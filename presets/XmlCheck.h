#pragma once

#include <juce_core/juce_core.h>

#include <string_view>

/** Guards the framework's XML parser, which some texts send into an endless loop or past their end.

    Projects and presets come from anywhere: neither may be parsed before it has passed here.
*/
namespace tavorlane::XmlCheck
{
/** The parser recurses once for each level. Unlike a scan for the depth, a count of "<" cannot be fooled. */
inline constexpr int mostTags = 800;

/** Whether the text, up to its first zero byte, is safe to parse. It need not be well-formed.

    It must be UTF-8 in its shortest form, with at most `mostTags` of "<", no "<!DOCTYPE", and "<?" only as its
    opening declaration. Each "&" must begin one of the five named references or a complete numeric one.
*/
bool accepts (std::string_view text);

/** Replaces what no reference can stand for. A file name that is not UTF-8 can decode to such numbers. */
juce::String withLegalCharacters (const juce::String&);
} // namespace tavorlane::XmlCheck
