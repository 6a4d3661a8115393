/*
 * Renders a source through the plug-in into a draft file that takes the target's place only once
 * it is complete. renderFile() opens the source, checks the output path, starts the plug-in at the
 * source's rate and channel count, and then streams the audio in chunks. A failure on the way
 * throws, and an existing output stays as it was.
 */
#include "host/FileRenderer.h"

#include "host/DemoSignal.h"
#include "host/HostError.h"

#include <filesystem>

namespace host
{
namespace
{
// A multiple of the block size, so that only the last chunk can end in a partial block.
constexpr int framesPerChunk = 16 * HostedPlugin::blockSize;
constexpr double lowestSampleRate = 1000.0, highestSampleRate = 1536000.0;

/** Null unless the file is a WAV file at a believable rate. */
std::unique_ptr<juce::AudioFormatReader> openWav (const juce::File& file)
{
    auto stream = file.existsAsFile() ? file.createInputStream() : nullptr;

    if (stream == nullptr)
        return {};

    // The reader takes over the stream; `true` has it deleted if no reader can be made, so
    // release() leaks nothing.
    std::unique_ptr<juce::AudioFormatReader> reader { juce::WavAudioFormat().createReaderFor (stream.release(), true) };

    if (reader == nullptr || reader->sampleRate < lowestSampleRate || reader->sampleRate > highestSampleRate)
        return {};

    return reader;
}

HostError cannotWrite (const juce::File& output, const juce::String& reason = {})
{
    return HostError ("cannot write " + output.getFullPathName() + reason);
}

void checkOutput (const std::optional<juce::File>& input, const juce::File& output)
{
    namespace fs = std::filesystem;
    const auto toPath = [] (const juce::File& file) { return fs::u8path (file.getFullPathName().toStdString()); };
    std::error_code ignored;

    // Two different paths can lead to one file through a link, so the files themselves are
    // compared too. For an output that does not exist yet this is false, and the error code keeps
    // it from throwing.
    if (input && (*input == output || fs::equivalent (toPath (*input), toPath (output), ignored)))
        throw cannotWrite (output, ": it is the input");

    // An output that does not exist passes. An existing directory or device is refused, since only
    // a regular file can be replaced.
    if (output.exists() && ! (fs::is_regular_file (toPath (output), ignored) && output.hasWriteAccess()))
        throw cannotWrite (output, ": it is not a writable file");
}

bool render (HostedPlugin& plugin, juce::AudioFormatReader& reader, const juce::File& file)
{
    auto stream = file.createOutputStream();

    if (stream == nullptr)
        return false;

    const std::unique_ptr<juce::AudioFormatWriter> writer { juce::WavAudioFormat().createWriterFor (
        stream.release(), reader.sampleRate, reader.numChannels, 32, {}, 0) };

    for (juce::int64 start = 0; start < reader.lengthInSamples; start += framesPerChunk)
    {
        // The demo signal's 384000 frames make 46 chunks of 8192 and a last one of 7168.
        const auto n = (int) std::min<juce::int64> (framesPerChunk, reader.lengthInSamples - start);
        juce::AudioBuffer<float> audio { (int) reader.numChannels, n };

        reader.read (&audio, 0, n, start, true, true);
        plugin.process (audio);

        if (! writer->writeFromAudioSampleBuffer (audio, 0, n))
            return false;
    }

    return writer->flush();
}
} // namespace

void renderFile (HostedPlugin& plugin, const std::optional<juce::File>& input, const juce::File& output)
{
    const auto reader = input ? openWav (*input) : std::make_unique<DemoSignal>();

    if (reader == nullptr)
        throw HostError ("cannot read " + input->getFullPathName() + " as a WAV file");

    checkOutput (input, output);
    plugin.start (reader->sampleRate, (int) reader->numChannels, (int) reader->numChannels);

    // The draft lies beside the target, and its destructor deletes it if an exception cuts the
    // work short.
    const juce::TemporaryFile draft { output };
    // Counts the samples without the header, so a whole file is always larger: the demo needs
    // 384000 * 2 * 4 = 3072000 bytes.
    const auto audioBytes = reader->lengthInSamples * reader->numChannels * (juce::int64) sizeof (float);

    // The size shows a full disk, of which the writer's last, buffered write says nothing.
    if (! render (plugin, *reader, draft.getFile()) || draft.getFile().getSize() < audioBytes
        || ! draft.overwriteTargetFileWithTemporary())
        throw cannotWrite (output);
}
} // namespace host
