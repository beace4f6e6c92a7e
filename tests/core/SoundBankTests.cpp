// The process-wide sound bank: sharing, lifetime, decoding and the sound keys.

#include "ProcessorInspector.h"
#include "TestSupport.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <thread>

using Inspector = HumpenflugProcessorInspector;
using hftest::plain;
using hftest::setPlain;

namespace
{
// These tests need a process without any processor alive, so no fixture keeps the bank.
bool sameOwner (const std::weak_ptr<hf::SoundBank>& a, const std::weak_ptr<hf::SoundBank>& b)
{
    return ! a.owner_before (b) && ! b.owner_before (a);
}

float peak (const juce::AudioBuffer<float>& sound)
{
    return juce::jmax (sound.getMagnitude (0, 0, sound.getNumSamples()), sound.getMagnitude (1, 0, sound.getNumSamples()));
}
} // namespace

TEST (SoundBank, ProcessorsAliveTogetherShareOneBankAndNothingElse)
{
    HumpenflugProcessor first;
    HumpenflugProcessor second;

    const auto bank = Inspector::bank (first);
    EXPECT_EQ (bank, Inspector::bank (second));
    EXPECT_EQ (bank.use_count(), 3) << "the two processors and this test; the process holds no share";

    setPlain (first, ids::musik, 0.2f);
    first.setGameState (R"({"credits":1})");
    first.editorWidth = 800;
    first.setMusic (true, 0.5f);

    EXPECT_FLOAT_EQ (plain (second, ids::musik), 1.0f);
    EXPECT_EQ (second.getGameState(), juce::String());
    EXPECT_EQ (second.editorWidth.load(), 960);
    EXPECT_EQ (Inspector::pendingCount (second), 0);
}

TEST (SoundBank, DecodedAgainAfterTheLastProcessorIsGone)
{
    std::weak_ptr<hf::SoundBank> firstBank;
    {
        HumpenflugProcessor p;
        firstBank = Inspector::bank (p);
    }
    EXPECT_TRUE (firstBank.expired());

    HumpenflugProcessor again;
    const auto secondBank = Inspector::bank (again);
    EXPECT_FALSE (sameOwner (firstBank, secondBank));
    EXPECT_GT (secondBank->sounds[0].getNumSamples(), 0);
}

TEST (SoundBank, ProcessorsBuiltAtOnceOnTwoThreadsGetOneBank)
{
    std::unique_ptr<HumpenflugProcessor> processors[2];
    std::atomic<int> waiting { 2 };

    auto build = [&waiting] (std::unique_ptr<HumpenflugProcessor>& slot)
    {
        --waiting;
        while (waiting.load() > 0)
            std::this_thread::yield();
        slot = std::make_unique<HumpenflugProcessor>();
    };

    std::thread a (build, std::ref (processors[0]));
    std::thread b (build, std::ref (processors[1]));
    a.join();
    b.join();

    const auto bank = Inspector::bank (*processors[0]);
    EXPECT_EQ (bank, Inspector::bank (*processors[1]));
    EXPECT_EQ (bank.use_count(), 3);
}

TEST (SoundBank, DecodesTheFourSoundsInStereoAtTheirOwnRates)
{
    const double rates[] = { 48000.0, 44100.0, 44100.0, 44100.0 };

    HumpenflugProcessor p;
    const auto bank = Inspector::bank (p);

    for (int i = 0; i < hf::SoundBank::numSounds; ++i)
    {
        const auto& sound = bank->sounds[(size_t) i];
        EXPECT_EQ (sound.getNumChannels(), 2) << i;
        EXPECT_GT (sound.getNumSamples(), 0) << i;
        EXPECT_EQ (bank->sampleRates[(size_t) i], rates[i]) << i;
        EXPECT_GT (peak (sound), 0.01f) << "not silent: " << i;
    }

    EXPECT_GT (bank->sounds[0].getNumSamples() / bank->sampleRates[0], 60.0) << "the music is the long one";
}

TEST (SoundBank, OneChannelFileDecodesToTwoIdenticalChannels)
{
    juce::MemoryBlock mp3;
    ASSERT_TRUE (juce::File (HUMPENFLUG_CORE_FIXTURES).getChildFile ("mono-tone.mp3").loadFileAsData (mp3));

    juce::AudioFormatManager formats;
    formats.registerBasicFormats();

    juce::AudioBuffer<float> sound;
    double rate = 0.0;
    hf::decodeSound (formats, mp3.getData(), mp3.getSize(), sound, rate);

    ASSERT_EQ (sound.getNumChannels(), 2);
    EXPECT_GT (sound.getNumSamples(), 8820) << "0.2 s at 44.1 kHz";
    EXPECT_EQ (rate, 44100.0);
    EXPECT_NEAR (peak (sound), 0.5f, 0.1f);
    EXPECT_EQ (std::memcmp (sound.getReadPointer (0), sound.getReadPointer (1), sizeof (float) * (size_t) sound.getNumSamples()), 0);
}

TEST (SoundBank, UndecodableBytesLeaveTheSoundEmpty)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();

    // (Random bytes are no good here: a decoder may find a frame header in them.)
    const std::pair<const char*, juce::MemoryBlock> inputs[] = {
        { "zero bytes", juce::MemoryBlock (4096, true) },
        { "text", juce::MemoryBlock ("kein Ton", 8) },
        { "nothing", juce::MemoryBlock() },
    };

    for (const auto& [name, bytes] : inputs)
    {
        juce::AudioBuffer<float> sound;
        double rate = 0.0;
        hf::decodeSound (formats, bytes.getData(), bytes.getSize(), sound, rate);

        EXPECT_EQ (sound.getNumChannels(), 0) << name;
        EXPECT_EQ (sound.getNumSamples(), 0) << name;
        EXPECT_EQ (rate, 0.0) << name;
    }
}

TEST (SoundBank, KeysMapToBankIndicesExactly)
{
    const std::pair<const char*, int> cases[] = {
        { "musik", 0 },  { "gulp", 1 },      { "applaus", 2 }, { "glasbruch", 3 }, { "Gulp", -1 },
        { "GULP", -1 },  { "gulp.mp3", -1 }, { " gulp", -1 },  { "", -1 },         { "applause", -1 },
    };

    for (const auto& [key, index] : cases)
        EXPECT_EQ (HumpenflugProcessor::soundIndexForKey (key), index) << '"' << key << '"';
}
