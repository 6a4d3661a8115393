/*
 * Runs the tests only if the process could be isolated first; the temporary folder made for this
 * lasts until main returns.
 */
#include "tests/support/System.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

int main (int argc, char* argv[])
{
    testing::InitGoogleTest (&argc, argv);
    const test::TemporaryFolder home;

    if (! test::system::isolateProcess (home.root))
    {
        std::cerr << "These tests would change your own presets and settings. Run them with scripts/test.\n";
        return 1;
    }

    return RUN_ALL_TESTS();
}
