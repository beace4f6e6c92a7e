// The renderer: voices, music, levels and resampling, observed through the output.

#include "ProcessorInspector.h"
#include "TestSupport.h"

#include <functional>

using Inspector = HumpenflugProcessorInspector;
using hftest::process;
using hftest::setPlain;

namespace
{
constexpr double rate = 48000.0;
constexpr int fadeSamples = 19200;   // 400 ms at 48 kHz
constexpr int levelRampSamples = 2400;   // 50 ms
constexpr int longLength = 4096;

// The sounds these tests play. The processor is prepared at 48 kHz with a bank of tiny
// placeholder sounds (so the preparation resamples next to nothing), then its resampled copies
// are swapped for these, so every output sample is known.
enum TestSound
{
    shortSound = 1,   // 100 samples, left 1, right 2
    longSound = 2,    // 4096 samples, silent unless a test makes it loud; keeps a voice busy
    steadySound = 3,  // 1000 samples, left 0.25, right 0.5
};

juce::AudioBuffer<float> makeSound (int length, const std::function<float (int)>& left, const std::function<float (int)>& right)
{
    juce::AudioBuffer<float> sound (2, length);
    for (int i = 0; i < length; ++i)
    {
        sound.setSample (0, i, left (i));
        sound.setSample (1, i, right (i));
    }
    return sound;
}

juce::AudioBuffer<float> constantSound (int length, float left, float right)
{
    return makeSound (length, [=] (int) { return left; }, [=] (int) { return right; });
}

// Music whose right side is 1 and left side tells the position: (index + 1) / length. Any gain
// scales both sides alike, so left / right gives back the position that was played.
constexpr int musicLength = 997;

juce::AudioBuffer<float> positionMusic()
{
    return makeSound (musicLength, [] (int i) { return (float) (i + 1) / musicLength; }, [] (int) { return 1.0f; });
}

int musicIndexAt (const juce::AudioBuffer<float>& out, int sample)
{
    return juce::roundToInt (out.getSample (0, sample) / out.getSample (1, sample) * musicLength) - 1;
}

// A bank of our own in place of the shared one, all four sounds short and at 48 kHz.
std::shared_ptr<hf::SoundBank> placeholderBank()
{
    auto bank = std::make_shared<hf::SoundBank>();
    for (size_t i = 0; i < bank->sounds.size(); ++i)
    {
        bank->sounds[i] = positionMusic();
        bank->sampleRates[i] = rate;
    }
    return bank;
}

class Renderer : public hftest::CoreTest
{
protected:
    HumpenflugProcessor p;

    void SetUp() override
    {
        Inspector::useBank (p, placeholderBank());
        p.prepareToPlay (rate, 512);
        Inspector::resampled (p, 0) = positionMusic();
        Inspector::resampled (p, shortSound) = constantSound (100, 1.0f, 2.0f);
        Inspector::resampled (p, longSound) = constantSound (longLength, 0.0f, 0.0f);
        Inspector::resampled (p, steadySound) = constantSound (1000, 0.25f, 0.5f);
    }

    void run (int numSamples, int blockSize = 480, int numChannels = 2)
    {
        for (int done = 0; done < numSamples; done += blockSize)
            process (p, juce::jmin (blockSize, numSamples - done), numChannels);
    }

    void startMusicAtFullLevel (int numChannels = 2)
    {
        p.setMusic (true, 1.0f);
        run (fadeSamples, 480, numChannels);
    }
};

bool allZero (const juce::AudioBuffer<float>& out, int start = 0)
{
    for (int ch = 0; ch < out.getNumChannels(); ++ch)
        for (int i = start; i < out.getNumSamples(); ++i)
            if (out.getSample (ch, i) != 0.0f)
                return false;
    return true;
}
} // namespace

TEST_F (Renderer, SilentWithoutEvents)
{
    const auto out = process (p, 512);
    EXPECT_TRUE (allZero (out));
}

TEST_F (Renderer, SilentBeforeThePreparation)
{
    HumpenflugProcessor fresh;
    fresh.setMusic (true, 1.0f);
    fresh.playSound (2, 1.0f);

    EXPECT_TRUE (allZero (process (fresh, 512)));
    EXPECT_TRUE (allZero (process (fresh, 512)));
}

TEST_F (Renderer, EffectsOfOneBlockStartTogetherInTheLowestFreeSlots)
{
    p.playSound (longSound, 1.0f);
    p.playSound (shortSound, 1.0f);
    p.playSound (longSound, 1.0f);
    run (256);   // slot 1 plays its 100 samples out and is free again

    p.playSound (shortSound, 1.0f);
    p.playSound (steadySound, 0.5f);
    const auto out = process (p, 256);

    EXPECT_EQ (Inspector::voice (p, 1).sound, shortSound);
    EXPECT_EQ (Inspector::voice (p, 3).sound, steadySound);
    EXPECT_FLOAT_EQ (out.getSample (0, 0), 1.0f + 0.125f);
    EXPECT_FLOAT_EQ (out.getSample (1, 0), 2.0f + 0.25f);
    EXPECT_FLOAT_EQ (out.getSample (0, 99), 1.0f + 0.125f);
    EXPECT_FLOAT_EQ (out.getSample (0, 100), 0.125f);
}

TEST_F (Renderer, FullHouseTakesOverTheLongestPlayingVoice)
{
    struct Case
    {
        const char* name;
        std::vector<std::vector<int>> blocks;   // the sounds started before each 256-sample block
        int replacedSlot;
    };

    const std::vector<int> fill22 (22, longSound), fill23 (23, longSound), fill24 (24, longSound);

    const Case cases[] = {
        { "longest in a middle slot", { { 1, 1, 1, 1, 1, 2 }, fill23 }, 5 },
        { "all equally long", { fill24 }, 0 },
        { "two equally longest", { { 1, 1, 1, 2, 2 }, fill22 }, 3 },
    };

    for (const auto& c : cases)
    {
        run (longLength + 256);   // every voice free again

        for (const auto& sounds : c.blocks)
        {
            for (const auto sound : sounds)
                p.playSound (sound, 1.0f);
            process (p, 256);
        }

        p.playSound (steadySound, 1.0f);
        const auto out = process (p, 256);

        EXPECT_FLOAT_EQ (out.getSample (0, 0), 0.25f) << c.name;
        for (int slot = 0; slot < HumpenflugProcessor::numVoices; ++slot)
        {
            const auto& voice = Inspector::voice (p, slot);
            EXPECT_TRUE (voice.active) << c.name << ", slot " << slot;
            EXPECT_EQ (voice.sound, slot == c.replacedSlot ? steadySound : longSound) << c.name << ", slot " << slot;
        }
        EXPECT_EQ (Inspector::voice (p, c.replacedSlot).position, 256.0) << c.name;
    }
}

TEST_F (Renderer, VoiceMixesWhatIsLeftAndEndsInItsLastBlock)
{
    for (const auto left : { 100, 256 })
    {
        run (longLength + 256);
        Inspector::resampled (p, steadySound) = constantSound (512 + left, 0.25f, 0.5f);

        p.playSound (steadySound, 1.0f);
        run (512, 256);
        const auto last = process (p, 256);

        EXPECT_FLOAT_EQ (last.getSample (0, left - 1), 0.25f) << left;
        EXPECT_TRUE (allZero (last, left)) << left;
        EXPECT_FALSE (Inspector::voice (p, 0).active) << left;
        EXPECT_TRUE (allZero (process (p, 256))) << left;
    }
}

TEST_F (Renderer, MusicLoopsWithoutAGap)
{
    startMusicAtFullLevel();
    const auto start = fadeSamples % musicLength;

    const auto out = process (p, 2 * musicLength);   // wraps twice

    for (int i = 0; i < out.getNumSamples(); ++i)
    {
        ASSERT_EQ (out.getSample (1, i), 1.0f) << i;
        ASSERT_EQ (musicIndexAt (out, i), (start + i) % musicLength) << i;
    }
}

TEST_F (Renderer, MusicFadesOutAndResumesWhereItStopped)
{
    startMusicAtFullLevel();
    run (1000);

    p.setMusic (false, 0.9f);
    const auto played = fadeSamples + 1000 + fadeSamples;   // the last fade block still plays
    juce::AudioBuffer<float> lastFadeBlock;
    for (int done = 0; done < fadeSamples; done += 480)
        lastFadeBlock = process (p, 480);

    EXPECT_GT (lastFadeBlock.getSample (1, 0), 0.0f);
    EXPECT_EQ (lastFadeBlock.getSample (1, 479), 0.0f) << "400 ms after the event";
    EXPECT_TRUE (allZero (process (p, 480)));
    EXPECT_TRUE (allZero (process (p, 4096)));

    p.setMusic (true, 0.8f);
    const auto resumed = process (p, 480);

    for (int i = 0; i < resumed.getNumSamples(); ++i)
    {
        ASSERT_GT (resumed.getSample (1, i), 0.0f) << i;
        ASSERT_EQ (musicIndexAt (resumed, i), (played + i) % musicLength) << i;
    }
    EXPECT_NEAR (resumed.getSample (1, 479), 0.8f * 480 / fadeSamples, 1.0e-5f) << "fading in over 400 ms";
}

TEST_F (Renderer, MusicLevelMovesOnWhileTheMusicIsSilent)
{
    setPlain (p, ids::musik, 0.5f);
    run (levelRampSamples);

    p.setMusic (true, 1.0f);
    const auto out = process (p, 480);

    for (int i = 0; i < out.getNumSamples(); ++i)
        ASSERT_NEAR (out.getSample (1, i), 0.5f * (float) (i + 1) / fadeSamples, 1.0e-6f) << i;
}

TEST_F (Renderer, BottomOfTheOutputLevelIsSilence)
{
    struct Case
    {
        float pegel;
        float gain;
    };

    for (const auto c : { Case { -48.0f, 0.0f }, Case { -47.9f, 0.0040272f }, Case { 6.0f, 1.9952623f } })
    {
        run (longLength + 256);
        setPlain (p, ids::pegel, 0.0f);
        run (levelRampSamples);

        Inspector::resampled (p, longSound) = constantSound (longLength, 1.0f, 1.0f);
        p.playSound (longSound, 1.0f);
        setPlain (p, ids::pegel, c.pegel);
        run (levelRampSamples);

        const auto out = process (p, 480);
        for (int i = 0; i < out.getNumSamples(); ++i)
        {
            ASSERT_NEAR (out.getSample (0, i), c.gain, 1.0e-6f) << c.pegel << " at " << i;
            ASSERT_EQ (out.getSample (0, i), out.getSample (1, i)) << c.pegel << " at " << i;
        }
        Inspector::resampled (p, longSound) = constantSound (longLength, 0.0f, 0.0f);
    }
}

TEST_F (Renderer, MonoGetsTheMeanOfBothSidesAndStereoEachSide)
{
    struct Case
    {
        int channels;
        std::vector<float> expected;   // per channel: music (0.1, 0.3) plus effect (0.25, 0.5)
    };

    const Case cases[] = {
        { 1, { 0.575f } },
        { 2, { 0.35f, 0.8f } },
        { 3, { 0.35f, 0.8f, 0.0f } },
    };

    Inspector::resampled (p, 0) = constantSound (musicLength, 0.1f, 0.3f);

    for (const auto& c : cases)
    {
        startMusicAtFullLevel (c.channels);

        p.playSound (steadySound, 1.0f);
        const auto out = process (p, 256, c.channels);

        for (int ch = 0; ch < c.channels; ++ch)
            for (int i = 0; i < out.getNumSamples(); ++i)
                ASSERT_FLOAT_EQ (out.getSample (ch, i), c.expected[(size_t) ch]) << c.channels << " channels, " << ch << " at " << i;
    }
}

TEST_F (Renderer, BlockWithoutChannelsReadsEventsButPlaysNothing)
{
    p.playSound (steadySound, 1.0f);
    process (p, 256, 0);

    EXPECT_EQ (Inspector::pendingCount (p), 0);
    EXPECT_TRUE (Inspector::voice (p, 0).active);
    EXPECT_EQ (Inspector::voice (p, 0).position, 0.0);

    const auto out = process (p, 256);
    EXPECT_FLOAT_EQ (out.getSample (0, 0), 0.25f);
}

TEST_F (Renderer, LongBlocksUseTheEffectsLevelReachedAtTheirEnd)
{
    struct Case
    {
        int blockSize;
        float first, last;
    };

    // The level falls from 1 to 0.5 over 2400 samples.
    const Case cases[] = {
        { 4096, 0.5f, 0.5f },
        { 2048, 1.0f - 0.5f / levelRampSamples, 1.0f - 0.5f * 2048 / levelRampSamples },
    };

    for (const auto& c : cases)
    {
        run (longLength + 256);
        setPlain (p, ids::geraeusche, 1.0f);
        run (levelRampSamples);

        Inspector::resampled (p, longSound) = constantSound (longLength * 2, 1.0f, 1.0f);
        p.playSound (longSound, 1.0f);
        setPlain (p, ids::geraeusche, 0.5f);
        const auto out = process (p, c.blockSize);

        EXPECT_NEAR (out.getSample (0, 0), c.first, 1.0e-5f) << c.blockSize;
        EXPECT_NEAR (out.getSample (0, c.blockSize - 1), c.last, 1.0e-4f) << c.blockSize;
        Inspector::resampled (p, longSound) = constantSound (longLength, 0.0f, 0.0f);
    }
}

//==============================================================================
using Resampling = hftest::CoreTest;

TEST_F (Resampling, SameRateKeepsEverythingButEndsRampsAndANewRateStartsAfresh)
{
    HumpenflugProcessor p;
    Inspector::useBank (p, placeholderBank());
    p.prepareToPlay (rate, 512);
    Inspector::resampled (p, 0) = positionMusic();
    Inspector::resampled (p, shortSound) = makeSound (10000, [] (int i) { return (float) i / 10000; }, [] (int) { return 0.0f; });

    p.playSound (shortSound, 1.0f);
    process (p, 256);
    p.prepareToPlay (rate, 1024);
    const auto afterSameRate = process (p, 256);

    EXPECT_FLOAT_EQ (afterSameRate.getSample (0, 0), 256.0f / 10000) << "the voice plays on, from the same sound";

    p.setMusic (true, 1.0f);
    process (p, 480);
    p.prepareToPlay (rate, 512);
    const auto afterFade = process (p, 480);

    for (int i = 0; i < afterFade.getNumSamples(); ++i)
        ASSERT_EQ (afterFade.getSample (1, i), 1.0f) << "the fade ended at the preparation: " << i;

    p.prepareToPlay (44100.0, 512);
    EXPECT_FALSE (Inspector::voice (p, 0).active);

    const auto afterNewRate = process (p, 480);
    const auto& music = Inspector::resampled (p, 0);
    for (int i = 0; i < afterNewRate.getNumSamples(); ++i)
        ASSERT_EQ (afterNewRate.getSample (0, i), music.getSample (0, i)) << "the music starts over: " << i;
}

TEST_F (Resampling, SoundsKeepTheirDurationAndPitchAtTheNewRate)
{
    // A bank of our own, prepared in place of the shared one: a 44100-sample tone at 44.1 kHz,
    // 1 kHz on the left and 500 Hz on the right, and two sounds that failed to decode.
    auto bank = std::make_shared<hf::SoundBank>();
    bank->sounds[0].setSize (0, 0);
    bank->sampleRates[0] = 0.0;
    bank->sounds[3].setSize (0, 0);
    bank->sampleRates[3] = 0.0;

    const auto tone = [] (double hz) { return [hz] (int i) { return (float) std::sin (juce::MathConstants<double>::twoPi * hz * i / 44100.0); }; };
    bank->sounds[1] = makeSound (44100, tone (1000.0), tone (500.0));
    bank->sampleRates[1] = 44100.0;

    HumpenflugProcessor p;
    Inspector::useBank (p, bank);
    p.prepareToPlay (rate, 512);

    const auto& resampled = Inspector::resampled (p, 1);
    ASSERT_EQ (resampled.getNumChannels(), 2);
    ASSERT_EQ (resampled.getNumSamples(), 48000);

    auto zeroCrossings = [&resampled] (int channel)
    {
        int crossings = 0;
        for (int i = 4800; i < 43200; ++i)   // 0.8 s, kept 0.1 s away from both ends
            crossings += (resampled.getSample (channel, i - 1) < 0.0f) != (resampled.getSample (channel, i) < 0.0f) ? 1 : 0;
        return crossings;
    };

    EXPECT_NEAR (zeroCrossings (0), 1600, 2);
    EXPECT_NEAR (zeroCrossings (1), 800, 2);
    EXPECT_NEAR (resampled.getMagnitude (0, 4800, 38400), 1.0f, 0.05f);

    for (const auto index : { 0, 3 })
    {
        EXPECT_EQ (Inspector::resampled (p, index).getNumChannels(), 2) << index;
        EXPECT_EQ (Inspector::resampled (p, index).getNumSamples(), 0) << index;
    }

    // What failed to decode plays nothing: the music stays silent, its voice ends at once.
    p.setMusic (true, 1.0f);
    p.playSound (3, 1.0f);
    EXPECT_TRUE (allZero (process (p, 512)));
    EXPECT_FALSE (Inspector::voice (p, 0).active);
}
