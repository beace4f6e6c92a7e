// The event queue between the editor and the audio thread.

#include "ProcessorInspector.h"
#include "TestSupport.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <thread>

using Inspector = HumpenflugProcessorInspector;
using EventQueue = hftest::CoreTest;
using hftest::process;

TEST_F (EventQueue, HoldsSixtyThreeUntilABlockReadsThem)
{
    HumpenflugProcessor p;

    for (int round = 0; round < 2; ++round)
    {
        for (int i = 1; i <= 63; ++i)
            p.setMusic (true, (float) i / 100.0f);

        EXPECT_EQ (Inspector::pendingCount (p), 63) << round;

        p.setMusic (true, 1.0f);
        EXPECT_EQ (Inspector::pendingCount (p), 63) << "the 64th is dropped";
        EXPECT_FLOAT_EQ (Inspector::pendingEvents (p).back().gain, 0.63f);

        // Preparing and releasing keep what waits.
        p.releaseResources();
        EXPECT_EQ (Inspector::pendingCount (p), 63);

        process (p, 32);
        EXPECT_EQ (Inspector::pendingCount (p), 0) << round;
        EXPECT_FLOAT_EQ (Inspector::musicTarget (p), 0.63f) << round;
    }
}

TEST_F (EventQueue, AppliesEventsInPushOrderAlsoAcrossTheEndOfTheRing)
{
    HumpenflugProcessor p;

    // Move the ring's indices to slot 50, so the next 24 events wrap past slot 63.
    for (int i = 0; i < 50; ++i)
        p.setMusic (false, 0.0f);
    process (p, 16);

    for (int k = 0; k < 24; ++k)
        p.playSound (1 + k % 3, (float) (k + 1) / 32.0f);
    process (p, 16);

    // Effects read in one block take the free voices in slot order, so the voices show the order.
    for (int k = 0; k < 24; ++k)
    {
        EXPECT_EQ (Inspector::voice (p, k).sound, 1 + k % 3) << k;
        EXPECT_FLOAT_EQ (Inspector::voice (p, k).gain, (float) (k + 1) / 32.0f) << k;
    }
}

TEST_F (EventQueue, BuildersClampGainsAndRefuseOtherSounds)
{
    struct Case
    {
        const char* name;
        std::function<void (HumpenflugProcessor&)> push;
        std::optional<AudioEvent> queued;
    };

    const Case cases[] = {
        { "effect", [] (auto& p) { p.playSound (3, 0.6f); }, AudioEvent { AudioEvent::playEffect, 3, 0.6f } },
        { "effect too loud", [] (auto& p) { p.playSound (2, 1.5f); }, AudioEvent { AudioEvent::playEffect, 2, 1.0f } },
        { "effect below 0", [] (auto& p) { p.playSound (1, -0.3f); }, AudioEvent { AudioEvent::playEffect, 1, 0.0f } },
        { "music by index", [] (auto& p) { p.playSound (0, 0.5f); }, std::nullopt },
        { "index past the effects", [] (auto& p) { p.playSound (4, 0.5f); }, std::nullopt },
        { "negative index", [] (auto& p) { p.playSound (-1, 0.5f); }, std::nullopt },
        { "music on", [] (auto& p) { p.setMusic (true, 0.9f); }, AudioEvent { AudioEvent::musicOn, 0, 0.9f } },
        { "music off keeps its gain", [] (auto& p) { p.setMusic (false, 0.9f); }, AudioEvent { AudioEvent::musicOff, 0, 0.9f } },
        { "music on too loud", [] (auto& p) { p.setMusic (true, 7.0f); }, AudioEvent { AudioEvent::musicOn, 0, 1.0f } },
        { "music on below 0", [] (auto& p) { p.setMusic (true, -1.0f); }, AudioEvent { AudioEvent::musicOn, 0, 0.0f } },
        { "the editor's closing event", [] (auto& p) { p.pushEvent ({ AudioEvent::musicOff, 0, 0.0f }); },
          AudioEvent { AudioEvent::musicOff, 0, 0.0f } },
    };

    for (const auto& c : cases)
    {
        HumpenflugProcessor p;
        c.push (p);
        const auto events = Inspector::pendingEvents (p);

        if (! c.queued.has_value())
        {
            EXPECT_TRUE (events.empty()) << c.name;
            continue;
        }

        ASSERT_EQ (events.size(), 1u) << c.name;
        EXPECT_EQ (events[0].type, c.queued->type) << c.name;
        EXPECT_EQ (events[0].sound, c.queued->sound) << c.name;
        EXPECT_FLOAT_EQ (events[0].gain, c.queued->gain) << c.name;
    }
}

TEST_F (EventQueue, NonFiniteGainsQueueNothing)
{
    const std::pair<const char*, std::function<void (HumpenflugProcessor&, float)>> entries[] = {
        { "effect", [] (auto& p, float gain) { p.playSound (1, gain); } },
        { "music on", [] (auto& p, float gain) { p.setMusic (true, gain); } },
        { "music off", [] (auto& p, float gain) { p.setMusic (false, gain); } },
        { "event", [] (auto& p, float gain) { p.pushEvent ({ AudioEvent::musicOn, 0, gain }); } },
    };

    for (const auto& [name, push] : entries)
    {
        HumpenflugProcessor p;

        for (const auto gain : { std::numeric_limits<float>::quiet_NaN(),
                                 std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity() })
        {
            push (p, gain);
            EXPECT_EQ (Inspector::pendingCount (p), 0) << name << " " << gain;
        }

        // The same entry with a finite gain does queue.
        push (p, 0.5f);
        EXPECT_EQ (Inspector::pendingCount (p), 1) << name;
    }
}

TEST_F (EventQueue, MusicEventsOfOneBlockTakeEffectInTheirOrder)
{
    struct Case
    {
        std::vector<std::pair<bool, float>> music;
        float target;
    };

    const Case cases[] = {
        { { { true, 0.9f }, { false, 0.9f } }, 0.0f },
        { { { false, 0.0f }, { true, 0.7f } }, 0.7f },
        { { { true, 0.9f }, { true, 0.4f } }, 0.4f },
    };

    for (const auto& c : cases)
    {
        HumpenflugProcessor p;
        for (const auto& [on, gain] : c.music)
            p.setMusic (on, gain);

        process (p, 64);
        EXPECT_FLOAT_EQ (Inspector::musicTarget (p), c.target);
    }
}

TEST_F (EventQueue, WritersOnTwoThreadsEachGetTheirOwnSlots)
{
    // Two writers racing for slots: every event of both lands exactly once.
    constexpr int perWriter = 31;
    HumpenflugProcessor p;

    for (int round = 0; round < 200; ++round)
    {
        std::atomic<int> waiting { 2 };

        auto write = [&p, &waiting] (int writer)
        {
            --waiting;
            while (waiting.load() > 0)
                std::this_thread::yield();

            for (int i = 0; i < perWriter; ++i)
                p.playSound (1, (float) (writer * perWriter + i + 1) / 64.0f);
        };

        std::thread a (write, 0);
        std::thread b (write, 1);
        a.join();
        b.join();

        std::vector<float> gains;
        for (const auto& event : Inspector::pendingEvents (p))
            gains.push_back (event.gain);
        std::sort (gains.begin(), gains.end());

        ASSERT_EQ (gains.size(), (size_t) (2 * perWriter)) << "round " << round;
        for (int k = 0; k < 2 * perWriter; ++k)
            ASSERT_EQ (gains[(size_t) k], (float) (k + 1) / 64.0f) << "round " << round;

        process (p, 8);
    }
}

TEST_F (EventQueue, EventsPushedWhileBlocksRunAreAllAppliedInOrder)
{
    // One writer pushes an increasing music level while the audio thread runs blocks; each
    // block applies what was pushed before it started, so the level it ends with never goes
    // back, and after the last push one more block ends with the last level.
    constexpr int numEvents = 5000;

    HumpenflugProcessor p;
    std::atomic<bool> writing { true };

    std::thread writer ([&]
    {
        for (int i = 1; i <= numEvents; ++i)
        {
            while (Inspector::pendingCount (p) >= 63)
                std::this_thread::yield();

            p.setMusic (true, (float) i / numEvents);
        }
        writing = false;
    });

    float last = 0.0f;
    int backwards = 0;

    while (writing.load())
    {
        process (p, 8);
        const auto target = Inspector::musicTarget (p);
        backwards += target < last ? 1 : 0;
        last = target;
    }

    writer.join();
    process (p, 8);

    EXPECT_EQ (backwards, 0);
    EXPECT_EQ (Inspector::musicTarget (p), 1.0f);
    EXPECT_EQ (Inspector::pendingCount (p), 0);
}
