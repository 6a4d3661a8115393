// Writes the performance to a file as raw floats, channel after channel, for the other platform to compare with.

#include "tests/module/Performance.h"

#include <fstream>

int main (int argc, char* argv[])
{
    if (argc != 2)
        return 1;

    const auto audio = test::renderPerformance();
    std::ofstream file { argv[1], std::ios::binary };

    for (auto channel = 0; channel < audio.getNumChannels(); ++channel)
        file.write (reinterpret_cast<const char*> (audio.getReadPointer (channel)),
                    audio.getNumSamples() * (std::streamsize) sizeof (float));

    return file.flush() ? 0 : 1;
}
