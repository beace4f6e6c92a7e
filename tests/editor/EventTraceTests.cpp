// The trace file's lines: id, blank, one-line JSON, CR LF; appended, never reported.

#include "EditorTestSupport.h"

#include "editor/EventTrace.h"

namespace
{
juce::var payload (const char* json)
{
    return juce::JSON::parse (juce::String::fromUTF8 (json));
}

std::string bytesOf (const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData (block);
    return block.toString().toStdString();
}

class EventTrace : public ::testing::Test
{
protected:
    juce::TemporaryFile folder;
    juce::File traceFile;

    void SetUp() override
    {
        ASSERT_TRUE (folder.getFile().createDirectory());
        traceFile = folder.getFile().getChildFile ("trace.txt");
    }

    void TearDown() override { folder.getFile().deleteRecursively(); }
};

TEST_F (EventTrace, EachEventIsOneLineEndedByCrLf)
{
    hf::appendTraceLine (traceFile, "sfx", payload (R"({"key": "gulp", "vol": 0.6})"));
    hf::appendTraceLine (traceFile, "music", payload (R"({"on": true, "vol": 0.9})"));
    hf::appendTraceLine (traceFile, "state", payload (R"({"json": "{\"credits\":10,\"first\":\"Jörg \\\"Humpen\\\"\"}"})"));
    hf::appendTraceLine (traceFile, "sfx", payload (R"({"key": "tusch", "vol": 0.123456789012345678})"));
    hf::appendTraceLine (traceFile, "music", juce::var());

    const std::string expected =
        "sfx {\"key\": \"gulp\", \"vol\": 0.6}\r\n"
        "music {\"on\": true, \"vol\": 0.9}\r\n"
        "state {\"json\": \"{\\\"credits\\\":10,\\\"first\\\":\\\"J\xc3\xb6rg \\\\\\\"Humpen\\\\\\\"\\\"}\"}\r\n"
        "sfx {\"key\": \"tusch\", \"vol\": 0.123456789012346}\r\n"
        "music null\r\n";

    EXPECT_EQ (bytesOf (traceFile), expected);
}

TEST_F (EventTrace, ExistingContentIsKeptAndALoneLineFeedBecomesCrLf)
{
    ASSERT_TRUE (traceFile.replaceWithText ("earlier\r\n", false, false, nullptr));
    hf::appendTraceLine (traceFile, "state", payload (R"({"json": "a\nb"})"));

    // The line feed inside the text is escaped by the JSON form; only the line end is CR LF.
    EXPECT_EQ (bytesOf (traceFile), "earlier\r\nstate {\"json\": \"a\\nb\"}\r\n");
}

TEST_F (EventTrace, AMissingFolderGetsNothingAndNothingFails)
{
    const auto unreachable = folder.getFile().getChildFile ("missing/trace.txt");
    hf::appendTraceLine (unreachable, "sfx", payload (R"({"key": "gulp", "vol": 0.6})"));

    EXPECT_FALSE (unreachable.exists());
    EXPECT_FALSE (unreachable.getParentDirectory().exists());
}

TEST_F (EventTrace, TheVariableIsReadOnceAtTheFirstEvent)
{
    if (juce::SystemStats::getEnvironmentVariable ("HUMPENFLUG_TRACE", {}).isNotEmpty())
        GTEST_SKIP() << "tracing switched on from outside";

    hf::traceEvent ("sfx", payload (R"({"key": "gulp", "vol": 0.6})"));

    ASSERT_EQ (setenv ("HUMPENFLUG_TRACE", traceFile.getFullPathName().toRawUTF8(), 1), 0);
    hf::traceEvent ("sfx", payload (R"({"key": "gulp", "vol": 0.6})"));
    unsetenv ("HUMPENFLUG_TRACE");

    EXPECT_FALSE (traceFile.exists());
}
} // namespace
