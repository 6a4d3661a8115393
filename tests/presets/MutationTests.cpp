/*
 * Feeds thousands of randomly damaged states and presets to the plug-in and uses it after each
 * one. Every round edits a fresh copy of a valid text, loads it, plays noise and checks the peak
 * and the range of the parameters. The plug-in itself is not reset between rounds, so damage from
 * one load can still show in a later one.
 */
#include "tests/presets/PresetFixture.h"
#include "tests/support/ExpectedAssertions.h"

using namespace test;

namespace
{
struct Mutations : PresetFixture
{
    static constexpr int rounds = 3000;

    Mutations()
    {
        setAllParameters();
        start();
    }

    // Gives 0 to limit - 1. The limit must be above 0, so a caller whose text may be empty passes
    // the size plus one.
    std::size_t below (std::size_t limit) { return (std::size_t) random.nextInt ((int) limit); }

    // Makes one edit. Seven of the 14 draws have a case of their own; the other seven reach the
    // default, so half of the edits aim at an attribute's value and tend to leave the markup
    // intact.
    void mutateOnce (std::string& text)
    {
        const std::string values[] { "nan",   "-nan",  "inf", "-inf", "1e999", "-1e39",
                                     "1e-45", "0e999", "",    "0",    "-7",    "99999999999999999999",
                                     "Zero",  "..",    "~",   "\\",   "&#0;",  "&#xfffffff;",
                                     "&amp" };
        const std::string markup[] { "<a>",           "</a>",   "<a/>",        "</",        "<?p?>x",
                                     "<!--",          "-->",    "<!-- c -->x", "<![CDATA[", "]]>",
                                     "<!DOCTYPE a [", "&",      "&e;",         "&lt;",      "&#",
                                     "&#x",           "&#x41;", "\xc0\xa6#x",  "\"",        "'" };
        const auto at = below (text.size() + 1);
        const auto quote = text.find ("=\"", at);

        switch (random.nextInt (14))
        {
            case 0:
                text.resize (at);
                break;
            case 1:
                text.erase (at, below (40));
                break;
            case 2:
                text.insert (below (text.size() + 1), text.substr (at, below (80)));
                break;
            case 3:
                // At the very end there is nothing to replace, and the byte is appended.
                text.replace (at, 1, 1, (char) random.nextInt (256));
                break;
            case 4:
                text.insert (at, markup[below (std::size (markup))]);
                break;
            case 5:
                // Inserts just behind the nearest '>' at or before the place. If there is none,
                // npos + 1 wraps to 0 and the markup goes to the front.
                text.insert (text.rfind ('>', at) + 1, markup[below (std::size (markup))]);
                break;
            case 6:
                text.replace (at, std::string::npos, markup[below (std::size (markup))]);
                break;
            default:
                // In id="Mix" the quote variable is 2, the value starts at 4 and its end quote is
                // at 7, so 7 - 2 - 2 = 3 characters are replaced. Without an end quote the count
                // becomes huge, and the rest of the text is replaced.
                if (quote != std::string::npos)
                    text.replace (quote + 2, text.find ('"', quote + 2) - quote - 2,
                                  values[below (std::size (values))]);
        }
    }

    /** Hands mutations of `original` to `apply`, and uses the plug-in after each. */
    template <typename Apply>
    void run (const std::string& original, Apply apply)
    {
        auto changes = 0;

        for (auto round = 0; round < rounds; ++round)
        {
            auto text = original;

            // Draws 0 to 3 and counts down through 0, which makes one to four edits.
            for (auto i = random.nextInt (4); i >= 0; --i)
                mutateOnce (text);

            const auto before = saveState();
            apply (text);
            changes += saveState() != before;

            ASSERT_LT (peak (process (noise (256))), 100.0f) << text;
            presets.getCurrentPresetName();

            // Both comparisons are false for NaN, so that fails here as well.
            for (const auto* parameter : processor.getParameters())
                ASSERT_TRUE (parameter->getValue() >= 0.0f && parameter->getValue() <= 1.0f) << text;
        }

        EXPECT_GT (changes, rounds / 5) << "too few mutations get past the parser";
    }

    const ExpectedAssertions aboutNamesAndEncodings { "juce_XmlElement.cpp", "juce_XmlDocument.cpp" };
    // The fixed seed repeats the same edits in each run, so a failure can be reproduced.
    juce::Random random { 3 };
};

TEST_F (Mutations, OfAStateNeverCrashOrSpoilTheOutput)
{
    run (saveState(), [&] (const std::string& block) { restoreState (block); });
}

TEST_F (Mutations, OfAPresetNeverCrashOrSpoilTheOutput)
{
    const TemporaryFolder folder;
    const auto file = folder / "mutated.qx";

    // The start tag stays as it is, or hundreds of warnings would have to be dismissed.
    run ("<Parameters>" + allParameterElements ("", "\r\n") + "</Parameters></Tavorlane>", [&] (const std::string& text)
         { presets.loadPreset (writeFile (file, R"(<Tavorlane product="Quenox v2">)" + text)); });
}
} // namespace
