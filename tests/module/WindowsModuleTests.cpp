#include "tests/module/HostedEditor.h"
#include "tests/module/Performance.h"
#include "tests/support/UserFolders.h"

#include <gtest/gtest.h>
#include <windows.h>

using namespace test;

TEST (WindowsModule, SoundsLikeTheLinuxModule)
{
    const auto here = renderPerformance();
    const auto frames = here.getNumSamples();

    juce::MemoryBlock recording;
    juce::File (juce::CharPointer_UTF8 (QUENOX_LINUX_PERFORMANCE)).loadFileAsData (recording);
    ASSERT_EQ (recording.getSize(), 2 * (std::size_t) frames * sizeof (float));

    auto* samples = static_cast<float*> (recording.getData());
    float* channels[] { samples, samples + frames };
    const Audio there { channels, 2, frames };

    const auto difference = juce::Decibels::gainToDecibels (largestDifference (here, there), -200.0f);
    std::cout << "Peak " << peak (here) << ", largest difference " << difference << " dBFS\n";

    EXPECT_GT (peak (here), 0.1f);
    EXPECT_LT (difference, -80.0f);
}

TEST (WindowsModule, CarriesItsVersion)
{
    EXPECT_EQ (juce::File (juce::CharPointer_UTF8 (QUENOX_LIBRARY)).getVersion(), "2.1.3.0");
}

TEST (WindowsModule, SurvivesBeingUnloadedWhileItsWarningIsOpen)
{
    const UserFolders folders;
    writeFile (folders.presetFolder.getChildFile ("Factory/Default.qx"), "<Foreign/>");

    // Static, for a timer of the system's: the host's framework must shut down for the module to be unloaded.
    static std::optional<host::HostedPlugin> plugin;
    static std::unique_ptr<juce::Component> editor;
    editor = openEditor (plugin.emplace());

    const TIMERPROC removeThePluginAndPressOk = [] (HWND, UINT, UINT_PTR timer, DWORD)
    {
        // The press is only posted: the box does not see it before this returns.
        if (system::dismissMessageBox())
        {
            KillTimer (nullptr, timer);
            editor.reset();
            plugin.reset();
        }
    };

    constexpr juce::Point<int> nextPreset { 316, 26 };
    system::clickInHostedEditor (*editor, nextPreset);
    SetTimer (nullptr, 0, 10, removeThePluginAndPressOk);

    for (MSG message; plugin.has_value() && GetMessageW (&message, nullptr, 0, 0);)
        DispatchMessageW (&message);

    // The module that stayed serves the next instance.
    const host::HostedPlugin next;
    EXPECT_EQ (openEditor (next)->getWidth(), 392);
}
