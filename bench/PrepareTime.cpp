// Times one processor's prepareToPlay at a rate, the sound bank decoded beforehand, and prints
// the seconds it took: one figure for a script to set beside another tool's.
//
//   humpenflug_prepare_time RATE

#include "core/HumpenflugProcessor.h"

#include <juce_events/juce_events.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main (int argc, char** argv)
{
    const auto rate = argc == 2 ? std::atof (argv[1]) : 0.0;

    if (rate <= 0.0)
    {
        std::fprintf (stderr, "usage: %s RATE\n", argv[0]);
        return 2;
    }

    const juce::ScopedJuceInitialiser_GUI juceRuntime;
    HumpenflugProcessor processor;

    const auto started = std::chrono::steady_clock::now();
    processor.prepareToPlay (rate, 512);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;

    std::printf ("%.3f\n", took.count());
    return 0;
}
