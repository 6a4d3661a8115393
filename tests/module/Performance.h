#pragma once

#include "host/HostedPlugin.h"
#include "tests/support/Signals.h"

namespace test
{
/** Plays twenty seconds of noise through the module while all eleven parameters, the tempo and the position change.

    Everything random is seeded, so every platform gets the same input and automation.
*/
inline Audio renderPerformance()
{
    constexpr int numParameters = 11, steps = 250, framesPerStep = 7 * host::HostedPlugin::blockSize + 100;

    host::HostedPlugin plugin;
    plugin.start (44100.0);

    juce::Random random { 2 };
    auto audio = noise (steps * framesPerStep);

    for (auto step = 0; step < steps; ++step)
    {
        plugin->getParameters()[step % numParameters]->setValue (random.nextFloat());

        if (step % 20 == 0)
        {
            plugin.transport.bpm = 60.0 + random.nextInt (120);
            plugin.transport.ppqPosition = random.nextInt (64) - 4.0;
        }

        Audio part { audio.getArrayOfWritePointers(), 2, step * framesPerStep, framesPerStep };
        plugin.process (part);
    }

    return audio;
}
} // namespace test
