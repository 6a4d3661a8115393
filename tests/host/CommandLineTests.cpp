/*
 * Runs the host program as a child process in a temporary folder and checks its exit code, its
 * printed lines and the files it leaves. The fixture makes that folder the working directory, so
 * the plain file names in the arguments resolve there, and puts a noise file in it as input. The
 * expected audio comes from the same module driven directly in this process.
 */
#include "host/HostedPlugin.h"
#include "tests/support/Signals.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <juce_audio_formats/juce_audio_formats.h>

using namespace test;

namespace
{
struct CommandLine : testing::Test
{
    CommandLine()
    {
        folder.root.setAsCurrentWorkingDirectory();
        writeWav ("in.wav", noise (20000));
    }

    // This body runs before the members are destroyed, so the process has left the temporary
    // folder by the time its object goes.
    ~CommandLine() override { previousFolder.setAsCurrentWorkingDirectory(); }

    /** Returns the exit code, and keeps what the host printed in `lines`. */
    int run (const juce::String& arguments)
    {
        auto command = juce::StringArray::fromTokens (arguments, false);
        // Inserted after the split at white space, so a host path that contains spaces stays one
        // argument. The arguments themselves cannot hold any.
        command.insert (0, juce::CharPointer_UTF8 (QUENOX_HOST));

        juce::ChildProcess process;
        EXPECT_TRUE (process.start (command));
        // Reads until the output ends before waiting for the exit; a child blocked on a full pipe
        // would never finish.
        lines = juce::StringArray::fromLines (process.readAllProcessOutput().trim());
        EXPECT_TRUE (process.waitForProcessToFinish (60000));

        // A debug build of the framework announces its version.
        lines.removeString (juce::SystemStats::getJUCEVersion());
        return (int) process.getExitCode();
    }

    void writeWav (const juce::String& name, const Audio& audio) const
    {
        // The writer takes over the released stream and completes the file when it is destroyed at
        // the end of this function, so a child process can read it straight afterwards.
        const std::unique_ptr<juce::AudioFormatWriter> writer { juce::WavAudioFormat().createWriterFor (
            (folder / name).createOutputStream().release(), sampleRate, (unsigned) audio.getNumChannels(), 32, {}, 0) };
        writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    }

    Audio readWav (const juce::String& name) const
    {
        // The last argument has the format delete the stream if it finds no WAV in it. The caller
        // then gets an empty buffer.
        const std::unique_ptr<juce::AudioFormatReader> reader { juce::WavAudioFormat().createReaderFor (
            new juce::FileInputStream (folder / name), true) };

        if (reader == nullptr)
            return {};

        Audio audio { (int) reader->numChannels, (int) reader->lengthInSamples };
        reader->read (&audio, 0, audio.getNumSamples(), 0, true, true);
        return audio;
    }

    const juce::File previousFolder = juce::File::getCurrentWorkingDirectory();
    const TemporaryFolder folder;
    juce::StringArray lines;
};

TEST_F (CommandLine, PassesAFileThroughTheModuleWithTheGivenSettings)
{
    ASSERT_EQ (run ("in.wav out.wav --set Feedback=-80 --set sync=on --set RateN=1 --set Zero=1ms --bpm 90"), 0);
    EXPECT_EQ (lines.joinIntoString ("\n"), "Wrote " + (folder / "out.wav").getFullPathName());

    // The command line may write a name in another case or without its space and a value with its
    // unit closed up; here the same settings go in by identifier. The comparison allows no
    // difference at all.
    host::HostedPlugin plugin;
    plugin.transport.bpm = 90.0;
    plugin.set ("Feedback", "- 80.0 %");
    plugin.set ("Sync", "On");
    plugin.set ("RateNumerator", "1");
    plugin.set ("Zero", "1");
    plugin.start (sampleRate);

    auto expected = noise (20000);
    plugin.process (expected);
    EXPECT_EQ (largestDifference (readWav ("out.wav"), expected), 0.0f);
}

TEST_F (CommandLine, WithoutAFileItRendersTheDemo)
{
    ASSERT_EQ (run (""), 0);
    const auto level = peak (readWav ("demo-flanged.wav"));
    EXPECT_GT (level, 0.1f);
    EXPECT_LT (level, 1.0f);
}

TEST_F (CommandLine, AMistakeGetsOneClearLineAndChangesNoFile)
{
    writeWav ("surround.wav", noise (100, 4));
    writeFile (folder / "text.wav", "not audio");
    (folder / "folder").createDirectory();
    const auto input = readFile (folder / "in.wav");

    // The second half of each pair is only a part of the expected line. The input is protected
    // under another spelling of its path too, and errors name a parameter as displayed: "Rate N"
    // for RateN.
    const std::pair<const char*, const char*> mistakes[] {
        { "missing.wav", "cannot read" },
        { "text.wav", "cannot read" },
        { "surround.wav", "mono or stereo" },
        { "in.wav ./in.wav", "it is the input" },
        { "in.wav folder", "cannot write" },
        { "in.wav missing/out.wav", "cannot write" },
        { "in.wav --set Speed=1", "no parameter \"Speed\"" },
        { "in.wav --set Feedback", "NAME=VALUE" },
        { "in.wav --set Feedback=loud", "no value of Feedback" },
        { "in.wav --set Feedback=101", "no value of Feedback" },
        { "in.wav --set Zero=nan", "no value of Zero" },
        { "in.wav --set RateN=2.5", "no value of Rate N" },
        { "in.wav --set Waveform=Square", "no value of Waveform" },
        { "in.wav --bpm 0", "positive number" },
        { "in.wav --editor", "takes no file" },
        { "in.wav --fast", "unexpected argument" },
    };

    for (const auto& [arguments, message] : mistakes)
    {
        EXPECT_EQ (run (arguments), 1) << arguments;
        EXPECT_EQ (lines.size(), 1) << lines.joinIntoString ("\n");
        EXPECT_TRUE (lines[0].contains (message)) << lines[0];
    }

    EXPECT_EQ (readFile (folder / "in.wav"), input);
    // The three are in.wav, surround.wav and text.wav; the directory does not count, so no mistake
    // left an output behind.
    EXPECT_EQ (folder.root.getNumberOfChildFiles (juce::File::findFiles), 3);
}
} // namespace
