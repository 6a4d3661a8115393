/*
 * Checks the editor's outer frame: zooming with the corner buttons, the stored scale, the switch
 * between the Frequency and Rate columns, and opening and closing while another thread changes
 * parameters. Tests call open again to see what a new editor makes of the stored scale and the
 * current parameters. A change from another thread reaches the screen once deliverMessages has
 * run, so the order of automate, deliverMessages and shows matters.
 */
#include "tests/editor/EditorFixture.h"
#include "tests/support/RepaintWatcher.h"

#include <thread>

using namespace test;

namespace
{
struct Shell : EditorFixture
{
    juce::String size() const { return juce::String (editor->getWidth()) + "x" + juce::String (editor->getHeight()); }

    /** The sizes after each of so many clicks on a corner button; negative for the one that zooms out. */
    juce::String zoom (int clicks)
    {
        juce::StringArray sizes;

        for (auto i = 0; i < std::abs (clicks); ++i)
        {
            // The lower right corner moves as the editor grows, so its point is worked out anew
            // for each click.
            mouse->click (clicks > 0 ? editor->getLocalBounds().getBottomRight().translated (-8, -8)
                                     : juce::Point (8, 8));
            sizes.add (size());
        }

        return sizes.joinIntoString (" ");
    }
};

TEST_F (Shell, TheCornerButtonsStepTheScaleAndStoreItAtOnce)
{
    open();
    EXPECT_EQ (size(), "392x393");
    EXPECT_FALSE (editor->isResizable());

    // Each step changes the scale by 0.2, and the size drops the fraction: 392 x 1.2 = 470.4 gives
    // 470, 392 x 1.8 = 705.6 gives 705. The last click in either direction meets the limit, 2.0 or
    // 0.8, and changes nothing.
    EXPECT_EQ (zoom (6), "470x471 548x550 627x628 705x707 784x786 784x786");
    EXPECT_EQ (readFile (settingsFile), settingsText ("2.0"));
    EXPECT_EQ (zoom (-7), "705x707 627x628 548x550 470x471 391x392 313x314 313x314");

    open();
    EXPECT_EQ (size(), "313x314");
}

TEST_F (Shell, TheCornerButtonsAreBracketsThatLightUpWhileTheyArePressed)
{
    open();
    const Picture picture { *editor };
    EXPECT_EQ (picture.sketchOf (grey, { 0, 0, 15, 15 }), "### #.. #..");
    // The square ends at 392 and 393, the editor's lower right corner.
    EXPECT_EQ (picture.sketchOf (grey, { 372, 373, 20, 20 }), "..# ..# ###");

    mouse->press ({ 8, 8 });
    EXPECT_EQ (Picture (panel()).sketchOf (light, { 0, 0, 15, 15 }), "### #.. #..");
    mouse->release();
}

TEST_F (Shell, NoControlTakesTheKeyboardFromTheHost)
{
    open();

    for (const auto* child : panel().getChildren())
        EXPECT_FALSE (child->getWantsKeyboardFocus()) << child->getBounds().toString();
}

TEST_F (Shell, OpensAtTheStoredScaleWithinItsLimits)
{
    // Widths are 392 times the scale: 1.1 gives 431.2 and so 431, 5 is held at 2.0, 0.5 is raised
    // to 0.8, and nan falls back to 1.
    for (const auto& [stored, width] : { std::pair { "1.1", 431 }, { "5", 784 }, { "0.5", 313 }, { "nan", 392 } })
    {
        writeFile (settingsFile, settingsText (stored));
        Instance instance;
        EXPECT_EQ (std::unique_ptr<juce::Component> (instance.processor.createEditor())->getWidth(), width) << stored;
        // Opening leaves the file as it is, even where the scale in it is out of range.
        EXPECT_EQ (readFile (settingsFile), settingsText (stored));
    }
}

TEST_F (Shell, SyncAutomatedFromAnotherThreadSwitchesTheRateColumnOnTheMessageThread)
{
    open();
    automate ("Sync", 1.0f);
    // Sync is already on, but the column keeps its old state until the messages are delivered.
    EXPECT_TRUE (shows ("Frequency") && ! shows ("Rate"));

    deliverMessages();
    EXPECT_TRUE (shows ("Rate") && ! shows ("Frequency") && ! shows ("0.25 Hz"));

    open();
    EXPECT_TRUE (shows ("Rate"));

    // A value between the two steps is off for the engine, so it is off here.
    parameter ("Sync").setValueNotifyingHost (0.25f);
    // Set from this thread, the change shows without deliverMessages.
    EXPECT_TRUE (shows ("Frequency") && shows ("0.25 Hz") && ! shows ("Rate"));
}

TEST_F (Shell, CanBeOpenedAndClosedWhileChangesArePending)
{
    std::atomic<bool> running { true };

    std::thread audioThread (
        [&]
        {
            // The fixed seed repeats the sequence of values, though not its timing. The indices
            // run from 0 to 10.
            for (juce::Random random { 4 }; running; std::this_thread::yield())
                processor.getParameters()[random.nextInt (11)]->setValueNotifyingHost (random.nextFloat());
        });

    for (auto round = 0; round < 10; ++round)
    {
        open();
        processor.getPresetManager().setCurrentPresetPath ("pending.qx");
        close();
        // Messages still waiting arrive here, after their editor is gone.
        deliverMessages();
    }

    open();
    running = false;
    // After the join the values stand still, so what is shown can be compared with the parameters.
    audioThread.join();
    deliverMessages();

    EXPECT_TRUE (shows (parameter ("Depth").getCurrentValueAsText()));
    EXPECT_EQ (shows ("Rate"), get ("Sync") != 0.0f);
}

TEST_F (Shell, AnIdleEditorRepaintsNothing)
{
    /** Counts the tempo's polling periods since the panel last asked for a repaint. */
    struct QuietTime : juce::Timer
    {
        void timerCallback() override { ++periods; }

        int periods = 0;
    } quiet;

    set ("Sync", 1.0f);
    start();
    open();

    const RepaintWatcher watcher { panel(), [&] (auto) { quiet.periods = 0; } };
    quiet.startTimer (33);

    // More than 30 periods of 33 ms make about a second without a repaint, while audio keeps being
    // processed.
    EXPECT_TRUE (waitUntil (
        [&]
        {
            process (noise (64));
            return quiet.periods > 30;
        }));

    // Proves that the watcher works: a real change must set the count back at once.
    set ("Mix", 10.0f);
    EXPECT_EQ (quiet.periods, 0);
}
} // namespace
