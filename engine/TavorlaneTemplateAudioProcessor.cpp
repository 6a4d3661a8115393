/*
 * Runs a flanger: an oscillator sweeps a delay tap around a centre, and the result is mixed with
 * the dry input. prepareToPlay sizes the work buffers, and until it has done so processBlock
 * leaves the input as it is. Each block reads transport and parameters once, lets the host set the
 * sweep rate when Sync is on, and is rendered in slices that fit the work buffers. Within a slice
 * the smoothed controls come first, then for each channel the oscillator, its filter, the delay
 * line and the mix.
 */
#include "engine/TavorlaneTemplateAudioProcessor.h"

#include "engine/ParameterFactories.h"
#include "engine/ProductConstants.h"
#include "presets/XmlCheck.h"

using namespace ProductConstants;

namespace
{
constexpr float secondsPerMillisecond = 0.001f;
constexpr float perPercent = 0.01f;
constexpr float stereoCyclesPerPercent = 0.005f;

/** How far full depth moves the swept tap to either side of its centre. */
constexpr float sweepSeconds = 0.003f;
constexpr float longestDelaySeconds = 0.006f;

/** Below these rates the delay lines would hold no sample, above them more than there is memory for. */
constexpr double lowestSampleRate = 10.0, highestSampleRate = 1.0e8;

/** The bytes of a state block that getXmlFromBinary would parse. */
std::string_view textOfState (const void* data, int sizeInBytes)
{
    // JUCE writes a four-byte marker, then the length of the text as a little-endian integer, then
    // the text itself.
    constexpr int lengthOffset = 4, textOffset = 8;

    if (sizeInBytes <= textOffset)
        return {};

    const auto* bytes = static_cast<const char*> (data);
    const auto length = (int) juce::ByteOrder::littleEndianInt (bytes + lengthOffset);
    // The stored length is only a claim: in a block of 100 bytes, 500 is cut to the 92 that follow
    // the header, and a negative length gives an empty text.
    return { bytes + textOffset, (std::size_t) std::clamp (length, 0, sizeInBytes - textOffset) };
}
} // namespace

TavorlaneTemplateAudioProcessor::TavorlaneTemplateAudioProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
{
    // JUCE wants the parameters registered before the state tree is assigned; the assignment is
    // what connects them to the tree.
    addParameters();
    valueTreeState.state = juce::ValueTree ("Parameters");
}

void TavorlaneTemplateAudioProcessor::addParameters()
{
    const auto add = [this] (auto parameter) { valueTreeState.createAndAddParameter (std::move (parameter)); };

    const auto addFloat =
        [&] (const juce::String& id, juce::Range<float> range, float defaultValue, ValueFormat format, RangeCurve curve)
    { add (makeFloatParameter (id, id, range, defaultValue, format, curve)); };

    // Hosts list the parameters in this order.
    addFloat (zeroID, { -3.0f, 3.0f }, 0.0f, ValueFormat::signedMilliseconds, RangeCurve::linear);
    addFloat (feedbackID, { -100.0f, 100.0f }, 50.0f, ValueFormat::signedPercent, RangeCurve::linear);
    addFloat (levelID, { 0.0f, 100.0f }, 50.0f, ValueFormat::percent, RangeCurve::quadratic);
    addFloat (mixID, { 0.0f, 100.0f }, 100.0f, ValueFormat::percent, RangeCurve::linear);
    addFloat (frequencyID, { 0.01f, 10.0f }, 0.25f, ValueFormat::frequency, RangeCurve::quadratic);
    add (makeIntParameter (rateNumeratorID, "Rate N", { 1, 16 }, 8));
    add (makeIntParameter (rateDenominatorID, "Rate D", { 1, 16 }, 4));
    add (makeBoolParameter (syncID, syncID));
    addFloat (depthID, { -100.0f, 100.0f }, 50.0f, ValueFormat::signedPercent, RangeCurve::linear);
    // The position in this list is the parameter's value, which the oscillators and the icon cast
    // to LfoWaveform, so the order must follow that enum.
    add (makeChoiceParameter (waveformID, waveformID, { "Sine", "Triangle", "Trapezoid", "Parabolic", "Warped" }));
    addFloat (stereoID, { 0.0f, 100.0f }, 0.0f, ValueFormat::percent, RangeCurve::quadratic);
}

const juce::String TavorlaneTemplateAudioProcessor::getName() const
{
    return productName;
}

bool TavorlaneTemplateAudioProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto mono = juce::AudioChannelSet::mono(), stereo = juce::AudioChannelSet::stereo();
    const auto input = layout.getMainInputChannelSet(), output = layout.getMainOutputChannelSet();

    return (input == mono && (output == mono || output == stereo)) || (input == stereo && output == stereo);
}

void TavorlaneTemplateAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    copyXmlToBinary (presetManager.getStateXml(), destination);
}

void TavorlaneTemplateAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (tavorlane::XmlCheck::accepts (textOfState (data, sizeInBytes)))
        presetManager.setStateFromXml (getXmlFromBinary (data, sizeInBytes).get());
}

void TavorlaneTemplateAudioProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    // Without work buffers the processor is unprepared.
    workBuffers = {};

    // The whole comparison is negated so that a NaN rate, which fails both tests, is turned away
    // too.
    if (! (sampleRate >= lowestSampleRate && sampleRate <= highestSampleRate))
        return;

    // Even for a block of no samples, the filters and a resync read the first value.
    for (auto& buffer : workBuffers)
        buffer = std::vector<float> ((std::size_t) std::max (1, maximumExpectedSamplesPerBlock));

    const auto rate = (float) sampleRate;

    for (auto& smoother : smoothers)
        smoother.prepare (rate);

    lfoLeft.prepare (rate);
    lfoRight.prepare (rate);
    lfoFilterLeft.prepare (rate);
    lfoFilterRight.prepare (rate);
    delayLeft.prepare (rate);
    delayRight.prepare (rate);
}

void TavorlaneTemplateAudioProcessor::reset()
{
    // The work buffers and the remembered transport are not touched here, so the processor stays
    // prepared.
    for (auto& smoother : smoothers)
        smoother.reset();

    lfoLeft.reset();
    lfoRight.reset();
    lfoFilterLeft.reset();
    lfoFilterRight.reset();
    delayLeft.reset();
    delayRight.reset();
}

void TavorlaneTemplateAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const juce::ScopedNoDenormals noDenormals;
    const auto n = buffer.getNumSamples();

    // With mono in and stereo out, channel 1 arrives with undefined content. renderSlice
    // overwrites it, but the early return below would let it be heard.
    for (auto channel = getTotalNumInputChannels(); channel < getTotalNumOutputChannels(); ++channel)
        buffer.clear (channel, 0, n);

    const auto longestSlice = (int) workBuffers.front().size();

    // Not prepared: the input passes through.
    if (longestSlice == 0)
        return;

    const auto transport = readTransport();
    hostTempo = (float) transport.bpm;

    auto settings = readSettings();

    if (settings.sync)
        settings.targets[frequency] = syncToHost (transport, settings.wholeNotesPerCycle, n);

    // A block of no samples still runs once: it carries out pending jumps and resyncs.
    auto start = 0;

    // With room for 512 samples, a block of 1200 is rendered as 512, 512 and 176. The slices share
    // one set of targets, while the oscillators carry their phase from one to the next.
    do
    {
        const auto length = std::min (longestSlice, n - start);
        renderSlice (buffer.getArrayOfWritePointers(), start, length, settings);
        start += length;
    } while (start < n);
}

TavorlaneTemplateAudioProcessor::Transport TavorlaneTemplateAudioProcessor::readTransport() const
{
    Transport transport;

    // A missing play head, position or field leaves the matching defaults, so a host that says
    // nothing counts as stopped at 120 beats per minute.
    if (const auto* head = getPlayHead())
    {
        if (const auto position = head->getPosition())
        {
            transport.bpm = position->getBpm().orFallback (transport.bpm);
            transport.timeInSamples = (double) position->getTimeInSamples().orFallback (0);
            transport.ppqPosition = position->getPpqPosition().orFallback (0.0);
            transport.ppqPositionOfLastBarStart = position->getPpqPositionOfLastBarStart().orFallback (0.0);
            transport.isPlaying = position->getIsPlaying();
        }
    }

    return transport;
}

TavorlaneTemplateAudioProcessor::BlockSettings TavorlaneTemplateAudioProcessor::readSettings()
{
    const auto read = [this] (const juce::String& id) { return valueTreeState.getRawParameterValue (id)->load(); };

    BlockSettings settings;
    settings.targets[centreDelay] = read (zeroID) * secondsPerMillisecond + ThroughZeroDelayLine::referenceDelaySeconds;
    settings.targets[feedback] = read (feedbackID) * perPercent;
    settings.targets[frequency] = read (frequencyID);

    const auto numerator = (int) read (rateNumeratorID);
    const auto denominator = (int) read (rateDenominatorID);
    // Converted before dividing, as integers would turn 3/4 into 0. The denominator's range starts
    // at 1.
    settings.wholeNotesPerCycle = (float) numerator / (float) denominator;

    // A NaN compares unequal to 0 and would read as on, so it leaves the last good value standing.
    if (const auto sync = read (syncID); ! std::isnan (sync))
        syncIsOn = sync != 0.0f;

    settings.sync = syncIsOn;

    settings.targets[depth] = read (depthID) * perPercent;
    settings.waveform = (int) read (waveformID);
    settings.targets[stereoOffset] = read (stereoID) * stereoCyclesPerPercent;
    settings.targets[wetLevel] = read (levelID) * perPercent;
    settings.targets[mix] = read (mixID) * perPercent;
    return settings;
}

/** Returns the synced frequency, and re-aligns the oscillators when the transport has jumped or that has changed. */
float TavorlaneTemplateAudioProcessor::syncToHost (const Transport& transport, float wholeNotesPerCycle, int n)
{
    const auto reportedTempo = (float) transport.bpm;
    // A zero, negative, infinite or NaN tempo falls back to the default, because the tempo is used
    // as a divisor.
    const auto bpm = std::isfinite (reportedTempo) && reportedTempo > 0.0f ? transport.bpm : (double) defaultTempo;
    // Four beats of 60 seconds: at 120 beats per minute a whole note takes 2 seconds, so a rate of
    // 8/4 gives a cycle of 4 seconds, or 0.25 Hz.
    const auto wholeNoteSeconds = 240.0f / (float) bpm;
    const auto syncedFrequency = 1.0f / (wholeNotesPerCycle * wholeNoteSeconds);

    // Stopping is not recorded, so resuming where the transport stopped keeps the phase. Projects rely on that.
    if (transport.isPlaying)
    {
        // In steady play with blocks of 512, a move from 1000 to 1512 leaves 0. Looping back gives
        // a negative jump, hence the magnitude in the test; a difference of one sample is
        // tolerated.
        const auto jumpInSamples = transport.timeInSamples - lastTimeInSamples - (double) n;
        const auto resyncPending =
            ! lastIsPlaying || std::abs (jumpInSamples) > 1.0 || syncedFrequency != lastSyncedFrequency;

        // Recorded only after the test above, which needs the values of the earlier block.
        lastIsPlaying = true;
        lastSyncedFrequency = syncedFrequency;
        lastTimeInSamples = transport.timeInSamples;

        if (resyncPending)
            resyncOscillators (transport, bpm);
    }

    return syncedFrequency;
}

void TavorlaneTemplateAudioProcessor::resyncOscillators (const Transport& transport, double bpm)
{
    const auto wholeNoteSamples = (double) lfoLeft.getSampleRate() * 60.0 * 4.0 / bpm;
    const auto barStart = transport.ppqPositionOfLastBarStart;
    // The host counts quarter notes, hence 0.25. At 48000 Hz and 120 beats per minute a whole note
    // is 96000 samples, so position 6 in a bar that starts at 4 gives 48000 + 96000 = 144000.
    auto position = (transport.ppqPosition - barStart) * wholeNoteSamples * 0.25 + wholeNoteSamples * barStart * 0.25;

    if (! std::isfinite (position))
        return;

    // Pre-roll is wrapped by whole notes, not by cycles.
    if (position < 0.0)
        position = std::fmod (position, wholeNoteSamples);

    // fmod keeps the sign: with a whole note of 96000, -120000 becomes -24000 and then 72000. The
    // result must not be negative, since LfoOscillator acts only on a pending position of 0 or
    // more.
    if (position < 0.0)
        position += wholeNoteSamples;

    // Both channels get the same position; the stereo offset is added later, when the right
    // oscillator reads its phase. The jump itself happens at the start of the next process() call.
    lfoLeft.pendingSyncPosition = lfoRight.pendingSyncPosition = position;
}

void TavorlaneTemplateAudioProcessor::renderSlice (float* const* channels, int start, int n,
                                                   const BlockSettings& settings)
{
    const auto stereoOutput = getTotalNumOutputChannels() >= 2;
    const auto rightInput = getTotalNumInputChannels() >= 2 ? 1 : 0;

    // Both dry copies are taken before any output is written. With a mono input both come from
    // channel 0, which the left output overwrites further down.
    std::copy_n (channels[0] + start, n, work (dryLeft));

    if (stereoOutput)
        std::copy_n (channels[rightInput] + start, n, work (dryRight));

    smoothControls (settings, n);

    lfoLeft.process (settings.waveform, control (frequency), nullptr, work (sweepLeft), n);
    // Both channels share sweptDelay, so delayLeft must use it before the right sweep overwrites
    // it.
    sweepDelay (lfoFilterLeft, sweepLeft, n);
    delayLeft.process (work (dryLeft), work (sweptDelay), control (feedback), work (wetLeft), n);
    mixInto (outputLeft, dryLeft, wetLeft, n);
    std::copy_n (work (outputLeft), n, channels[0] + start);

    if (! stereoOutput)
        return;

    lfoRight.process (settings.waveform, control (frequency), control (stereoOffset), work (sweepRight), n);
    sweepDelay (lfoFilterRight, sweepRight, n);
    delayRight.process (work (dryRight), work (sweptDelay), control (feedback), work (wetRight), n);
    mixInto (outputRight, dryRight, wetRight, n);
    std::copy_n (work (outputRight), n, channels[1] + start);
}

void TavorlaneTemplateAudioProcessor::smoothControls (const BlockSettings& settings, int n)
{
    // One index picks the target, the smoother and the work buffer, so the Control enum alone sets
    // their order.
    for (std::size_t index = 0; index < numControls; ++index)
        smoothers[index].process (settings.targets[index], control (static_cast<Control> (index)), n);

    // A glide from below would stall a hair short of 0, and the taps would stay subtracted.
    if (settings.targets[feedback] == 0.0f)
        smoothers[feedback].landOnZero (control (feedback), n);

    // A synced sweep must not glide. Its smoother has run all the same, so that leaving Sync glides from here.
    if (settings.sync)
        std::fill_n (control (frequency), n, settings.targets[frequency]);
}

/** Filters an oscillator's output in place and turns it into the swept tap's delay. */
void TavorlaneTemplateAudioProcessor::sweepDelay (LfoSmoothingFilter& filter, WorkBuffer sweep, int n)
{
    auto* lfo = work (sweep);
    filter.process (lfo, lfo, n);

    const auto* depths = control (depth);
    const auto* centres = control (centreDelay);
    auto* delays = work (sweptDelay);

    // With the oscillator at 1, a depth of 0.5 moves the tap 0.0015 seconds from its centre; a
    // negative depth turns the sweep over. The clamp keeps the delay within 0 to 6 ms when centre
    // and sweep together go beyond that.
    for (int i = 0; i < n; ++i)
        delays[i] = std::clamp (lfo[i] * sweepSeconds * depths[i] + centres[i], 0.0f, longestDelaySeconds);
}

void TavorlaneTemplateAudioProcessor::mixInto (WorkBuffer output, WorkBuffer dry, WorkBuffer wet, int n)
{
    const auto* drySamples = work (dry);
    const auto* wetSamples = work (wet);
    const auto* levels = control (wetLevel);
    const auto* mixes = control (mix);
    auto* out = work (output);

    // The level scales only the wet part: with a mix of 0.25 and a level of 0.5, the wet signal is
    // multiplied by 0.125 and the dry by 0.75.
    for (int i = 0; i < n; ++i)
        out[i] = wetSamples[i] * levels[i] * mixes[i] + (1.0f - mixes[i]) * drySamples[i];
}
