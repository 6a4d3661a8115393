/*
 * Checks the block that a host stores in its projects: the exact bytes written, and what reading
 * does with damaged, partial or unfamiliar ones. Most tests move the parameters off their
 * defaults, restore a hand-written block and then look at the values or save again. A block is
 * either rejected as a whole, leaving the state as it was, or its path and parameters are taken
 * independently.
 */
#include "tests/presets/PresetFixture.h"

using namespace test;

namespace
{
struct State : PresetFixture
{
    void restoreParameters (const std::string& elements)
    {
        restoreState (stateBlock ("<Tavorlane><Parameters>" + elements + "</Parameters></Tavorlane>"));
    }
};

TEST_F (State, HasTheBytesThatProjectsHoldIncludingChangesMadeJustBefore)
{
    // The path already names the default preset, although none has been loaded.
    const auto expected = stateBlock (
        R"(<?xml version="1.0" encoding="UTF-8"?> <Tavorlane presetPath=")" + system::presetFolderText().toStdString()
        + R"(/Factory/Default.qx"><Parameters>)" + allParameterElements ("", "") + "</Parameters></Tavorlane>");

    setAllParameters();
    EXPECT_EQ (saveState(), expected);
}

TEST_F (State, ANewInstanceLoadsNoPresetAndCreatesNoFile)
{
    writePreset ("Factory/Default.qx", 10);
    // The file says 10 and the parameter's default is 100, so 100 shows that the file was left
    // alone.
    EXPECT_EQ (Instance().get ("Mix"), 100.0f);
    EXPECT_FALSE (settingsFile.getParentDirectory().exists());
}

TEST_F (State, TruncatedAndForeignBlocksChangeNothing)
{
    const std::string body = R"( presetPath="x.qx"><Parameters><PARAM id="Mix" value="1"/></Parameters></)";
    const auto good = stateBlock ("<Tavorlane" + body + "Tavorlane>");
    const auto before = saveState();

    // A block starts with four bytes of marker and four of length, lowest byte first. The first 8
    // bytes are thus a header without text, and 0x80 in byte 7 makes the signed length negative.
    // With 30 bytes cut off the end, the text lacks its end tag and does not parse.
    const std::string blocks[] {
        "",
        good.substr (0, 8),
        good.substr (0, good.size() - 30),
        "VC3!" + good.substr (4),
        good.substr (0, 7) + '\x80' + good.substr (8),
        stateBlock ("no XML"),
        stateBlock ("<tavorlane" + body + "tavorlane>"),
        stateBlock ("<Other" + body + "Other>"),
        stateBlock ("<Tavorlane presetPath=\"a character cut short \xf0"),
    };

    for (const auto& block : blocks)
    {
        restoreState (block);
        EXPECT_EQ (saveState(), before) << block;
    }

    // A length beyond the block's end only means "all of it".
    restoreState (good.substr (0, 6) + '\x7f' + good.substr (7));
    // Byte 6 of the header counts units of 65536, so 0x7f there claims over eight million bytes,
    // and yet the block loads.
    EXPECT_EQ (get ("Mix"), 1.0f);
    EXPECT_EQ (takeWarning(), "");
}

TEST_F (State, ThePathAndTheParametersAreRestoredEachWithoutTheOther)
{
    set ("Mix", 25.0f);
    restoreState (stateBlock (R"(<Tavorlane presetPath="no/such/file.qx"/>)"));
    EXPECT_EQ (get ("Mix"), 25.0f);

    // An empty path counts as none, so the earlier one stays. The parameters are found although
    // their element is in lower case.
    restoreState (
        stateBlock (R"(<Tavorlane presetPath=""><parameters><PARAM id="Mix" value="75"/></parameters></Tavorlane>)"));
    EXPECT_EQ (get ("Mix"), 75.0f);
    EXPECT_EQ (presets.getCurrentPresetPath(), "no/such/file.qx");
}

TEST_F (State, UnlistedParametersKeepTheirValuesAndUnknownOnesAreCarriedAlong)
{
    setAllParameters();
    restoreParameters (R"(<PARAM id="Future" value="nan" unit="dB"/> stray text )");

    // The unknown element comes first with its attributes untouched, even "nan", and the known
    // ones follow directly: the stray text is gone.
    const auto expected = R"(<Parameters><PARAM id="Future" value="nan" unit="dB"/>)" + allParameterElements ("", "");
    EXPECT_NE (saveState().find (expected), std::string::npos) << saveState();
}

TEST_F (State, AStoredValueEndsInsideItsRangeOrAtTheDefault)
{
    struct Case
    {
        std::string id, attribute;
        float expected;
    };

    // A value that is missing, not a number or a plain word gives the default. Infinities and
    // numbers out of range end at the nearer limit, so -1e300 gives -3, and a whole-numbered
    // parameter rounds 4.7 to 5.
    const Case cases[] {
        { "Feedback", "", 50.0f },
        { "Feedback", R"(value="nan")", 50.0f },
        { "Stereo", R"(value="-NaN")", 0.0f },
        { "Waveform", R"(value="nan")", 0.0f },
        { "Depth", R"(value="deep")", 50.0f },
        { "Zero", R"(value="inf")", 3.0f },
        { "Zero", R"(value="-1e300")", -3.0f },
        { "Frequency", R"(value="500")", 10.0f },
        { "RateDenominator", R"(value="0")", 1.0f },
        { "RateNumerator", R"(value="4.7")", 5.0f },
        { "Sync", R"(value="-inf")", 0.0f },
    };

    for (const auto& c : cases)
    {
        // Starts each case away from the defaults, so a default found afterwards must come from
        // the load.
        setAllParameters();
        restoreParameters ("<PARAM id=\"" + c.id + "\" " + c.attribute + "/>");

        EXPECT_EQ (get (c.id), c.expected) << c.id << " " << c.attribute;

        // The tree must hold the corrected value too, not the text as it was read.
        const auto saved = tree.copyState().getChildWithProperty ("id", juce::String (c.id));
        EXPECT_EQ ((float) saved["value"], c.expected) << c.id << " " << c.attribute;
    }
}

TEST_F (State, AProjectFromEitherPlatformKeepsItsPresetsPathAndName)
{
    // The name starts after the last slash or backslash on either platform and loses only its last
    // extension. The dot in presets.old belongs to a folder and does not count, and ".qx" stays
    // whole, as nothing would be left of it.
    const std::pair<std::string, const char*> cases[] {
        { R"(C:\Program Files\Common Files\Tavorlane\Quenox v2\Presets\User\My.Jet.qx)", "My.Jet" },
        { "C:/Program Files/Common Files/Tavorlane/Quenox v2/Presets/Factory/Default.qx", "Default" },
        { R"(\\studio\presets.old\Slow)", "Slow" },
        { "/home/ann/.local/share/Tavorlane/Quenox v2/Presets/User/Wide.qx", "Wide" },
        { "~/.local/share/Tavorlane/Quenox v2/Presets/Factory/Default.qx", "Default" },
        { "relative/.qx", ".qx" },
    };

    for (const auto& [path, name] : cases)
    {
        restoreState (stateBlock ("<Tavorlane presetPath=\"" + path + "\"/>"));
        EXPECT_EQ (presets.getCurrentPresetName(), name);
        EXPECT_NE (saveState().find ('"' + path + '"'), std::string::npos) << path;
    }
}
} // namespace
