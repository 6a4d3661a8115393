/*
 * Checks which XML the plug-in accepts, sending the same texts through both ways in, as a
 * project's state and as a preset file. A text counts as loaded if the saved state differs
 * afterwards, and then Mix must have arrived as well. Further tests cover the encodings of preset
 * files, paths with awkward characters and documents at the limit of size, which must still be
 * readable after the plug-in has written them itself.
 */
#include "presets/XmlCheck.h"
#include "tests/presets/PresetFixture.h"

using namespace test;

namespace
{
std::string repeated (const char* text, int count)
{
    return juce::String::repeatedString (text, count).toStdString();
}

/** Serves as a state and as a preset, and sets Mix to 25. */
std::string document (const std::string& furtherElements = "")
{
    return R"(<Tavorlane product="Quenox v2" presetPath="x.qx"><Parameters><PARAM id="Mix" value="25"/>)"
           + furtherElements + "</Parameters></Tavorlane>";
}

struct Xml : PresetFixture
{
    // Sets Mix and the path to values that document() does not contain, runs the load and compares
    // the saved states. A change must bring Mix to 25 and no change must leave it at 100, so a
    // load that stops halfway fails.
    template <typename Load>
    bool changesAnything (Load load)
    {
        set ("Mix", 100.0f);
        presets.setCurrentPresetPath ("before.qx");
        const auto before = saveState();
        load();

        const auto changed = saveState() != before;
        EXPECT_EQ (get ("Mix"), changed ? 25.0f : 100.0f);
        return changed;
    }

    bool loadsAsState (const std::string& text)
    {
        return changesAnything ([&] { restoreState (stateBlock (text)); });
    }

    bool loadsAsPreset (const std::string& text)
    {
        return changesAnything ([&] { presets.loadPreset (writeFile (folder / "a.qx", text)); });
    }

    const TemporaryFolder folder;
};

TEST_F (Xml, WhatCouldHarmTheParserIsIgnoredSilentlyAndTheRestLoads)
{
    // The bytes c0 a6 are an overlong form of '&', and c0 bc and e0 80 bc are overlong forms of
    // '<'. The number 4294967361 is 2^32 + 65 and would wrap to 'A' in 32 bits, while 0x110000 is
    // one past the last code point. A thousand sibling elements are too many, but 200 nested ones
    // pass.
    const std::pair<std::string, bool> textAndWhetherItLoads[] {
        { "<a><?p?>x</a>", false },
        { R"(<!DOCTYPE a [<!ENTITY e "x&e;">]><a b="&e;"/>)", false },
        { repeated ("<a>", 100000), false },
        { "<a>&#x", false },
        { R"(<a>&<b c="&#x41;</a>)", false },
        { "<a>\xc0\xa6#x", false },
        { "<a>\xe0\x80\xbc?p?>\xc0\xbc?p?>x</a>", false },
        { "<!DOCTYPE Tavorlane>" + document(), false },
        { document ("<?xml?>"), false },
        { document ("<a b=\"\xc0\xa6lt;\"/>"), false },
        { document ("&e;"), false },
        { document ("&#0;"), false },
        { document ("&#x110000;"), false },
        { document ("&#4294967361;"), false },
        { document ("&#65 ;"), false },
        { document (repeated ("<a/>", 1000)), false },
        { "\n<?xml version=\"1.0\"?><!-- mine -->" + document ("<!-- <b> -->text<![CDATA[x]]>"), true },
        { document (repeated ("<a>", 200) + repeated ("</a>", 200)), true },
        { document ("<a b=\"&amp;&lt;&gt;&quot;&apos;&#1;&#x10FFFF;\xc2\x80\xe2\x82\xac\xf0\x9f\x8e\xb8\"/>"), true },
    };

    for (const auto& [text, loads] : textAndWhetherItLoads)
    {
        // Shortens the trace, as one of the texts is 300000 characters long.
        SCOPED_TRACE (text.substr (0, 150));
        EXPECT_EQ (loadsAsState (text), loads);
        EXPECT_EQ (loadsAsPreset (text), loads);
        EXPECT_EQ (takeWarning(), "");
    }
}

TEST_F (Xml, APresetLoadsInAnyEncodingThatAnEditorMaySaveItIn)
{
    const auto ascii = document();
    std::string littleEndian, bigEndian;

    // Writes each 16-bit unit once with the low byte first and once with the high byte first. The
    // character beyond 16 bits takes two units, and the mark U+FEFF at the front tells the two
    // orders apart.
    for (const char16_t unit : u"\ufeff<!-- \U0001f3b8 -->" + std::u16string (ascii.begin(), ascii.end()))
    {
        littleEndian += { (char) unit, (char) (unit >> 8) };
        bigEndian += { (char) (unit >> 8), (char) unit };
    }

    // The last text has no mark, and its lone byte fc is not valid UTF-8; in Latin-1 it is a
    // letter.
    for (const auto& text : { littleEndian, bigEndian, "\xef\xbb\xbf" + ascii, "<!-- D\xfcse -->" + ascii })
        EXPECT_TRUE (loadsAsPreset (text)) << text;
}

TEST_F (Xml, AStateIsReadBackWhateverThePresetsPathHolds)
{
    const auto pathAfterReload = [&] (const juce::String& path)
    {
        presets.setCurrentPresetPath (path);
        const auto state = saveState();
        // Replaces the path in between, so the old one can only come back from the block.
        presets.setCurrentPresetPath ("lost");
        restoreState (state);
        return presets.getCurrentPresetPath();
    };

    auto path = juce::String ("<!DOCTYPE <?p?> &e; &#x") + repeated ("<", 1000);

    // Adds each character up to 0x100 and then one in every 1023 to the end of Unicode, surrogates
    // among them.
    for (auto character = 1; character <= 0x10ffff; character += character < 0x100 ? 1 : 0x3ff)
        path += (juce::juce_wchar) character;

    EXPECT_EQ (pathAfterReload (path), path);

    // On Linux a name can be any bytes. These decode to a number beyond Unicode.
    EXPECT_TRUE (pathAfterReload (juce::CharPointer_UTF8 ("/a\xf6\xb0\xb0\xb0.qx")).matchesWildcard ("/a?.qx", false));
}

TEST_F (Xml, ADocumentThatOnlyJustLoadsIsCarriedAlongAndReadBack)
{
    // Written again, it gains a declaration and ten parameters.
    auto unknown = tavorlane::XmlCheck::mostTags;

    // Counts down to the largest number of elements that still loads. The document's own tags use
    // up part of the limit; 20 steps without success mean that something else is rejected.
    while (! loadsAsState (document (repeated ("<a/>", unknown))))
        ASSERT_GT (--unknown, tavorlane::XmlCheck::mostTags - 20);

    const auto state = saveState();
    EXPECT_NE (state.find (repeated ("<a/>", unknown)), std::string::npos);
    presets.savePreset (folder / "saved.qx");

    // What the plug-in wrote is larger than the text that only just loaded, and it has to be
    // accepted all the same, both as a state and as a preset.
    EXPECT_TRUE (changesAnything ([&] { restoreState (state); }));
    EXPECT_TRUE (loadsAsPreset (readFile (folder / "saved.qx")));
    // One more element is too many for a preset too, so the count found above is the exact limit.
    EXPECT_FALSE (loadsAsPreset (document (repeated ("<a/>", unknown + 1))));
}
} // namespace
