#include "benchmarks/Workload.h"
#include "editor/Tavorlane_Editor.h"

#include <benchmark/benchmark.h>

namespace
{
/** To be held against one frame at 60 Hz, which lasts 16.7 ms. The argument is Feedback, which shapes the wave. */
void fullRepaintAtScale2 (benchmark::State& state)
{
    Workload workload;
    workload.set ("Feedback", (float) state.range (0));

    // The panel without its shell, which would open at the scale in the user's own settings.
    EditorScaleState scaleState;
    tavorlane::Tavorlane_Editor panel { workload.processor, &scaleState };
    panel.setSize (EditorScaleState::baseWidth, EditorScaleState::baseHeight);

    juce::Image window { juce::Image::RGB, 2 * panel.getWidth(), 2 * panel.getHeight(), false };

    for ([[maybe_unused]] auto iteration : state)
    {
        juce::Graphics g { window };
        g.fillAll (tavorlane::Palette::dark);
        g.addTransform (juce::AffineTransform::scale (2.0f));
        panel.paintEntireComponent (g, true);
    }
}
} // namespace

BENCHMARK (fullRepaintAtScale2)->Arg (0)->Arg (100)->Unit (benchmark::kMillisecond);
