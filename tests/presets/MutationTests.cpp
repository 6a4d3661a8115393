#include "tests/presets/PresetFixture.h"

using namespace test;

namespace
{
/** A debug build of the XML parser asserts that names and encodings are well-formed, and then carries on.
    Those assertions are expected here; every other one still fails the test.
*/
struct ParserAssertionFilter : juce::Logger
{
    ParserAssertionFilter() { setCurrentLogger (this); }
    ~ParserAssertionFilter() override { setCurrentLogger (nullptr); }

    void logMessage (const juce::String& message) override
    {
        if (! message.contains ("juce_XmlElement.cpp") && ! message.contains ("juce_XmlDocument.cpp"))
            ADD_FAILURE() << message;
    }
};

struct Mutations : PresetFixture
{
    static constexpr int rounds = 3000;

    Mutations()
    {
        setAllParameters();
        start();
    }

    std::size_t below (std::size_t limit) { return (std::size_t) random.nextInt ((int) limit); }

    void mutateOnce (std::string& text)
    {
        const std::string values[] { "nan",   "-nan",  "inf", "-inf", "1e999", "-1e39",
                                     "1e-45", "0e999", "",    "0",    "-7",    "99999999999999999999",
                                     "Zero",  "..",    "~",   "\\",   "&#0;",  "&#xfffffff;",
                                     "&amp" };
        const auto at = below (text.size() + 1);
        const auto quote = text.find ("=\"", at);

        switch (random.nextInt (8))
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
                text.replace (at, 1, 1, (char) random.nextInt (256));
                break;
            default:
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

            for (auto i = random.nextInt (4); i >= 0; --i)
                mutateOnce (text);

            const auto before = saveState();
            apply (text);
            changes += saveState() != before;

            ASSERT_LT (peak (process (noise (256))), 100.0f) << text;
            presets.getCurrentPresetName();

            for (const auto* parameter : processor.getParameters())
                ASSERT_TRUE (parameter->getValue() >= 0.0f && parameter->getValue() <= 1.0f) << text;
        }

        EXPECT_GT (changes, rounds / 5) << "too few mutations get past the parser";
    }

    const ParserAssertionFilter filter;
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
