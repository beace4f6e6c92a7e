// Entry point of the tests that run the editor with the real web view. The same executable is
// started again by the web view as its helper process.

#include "EditorTestSupport.h"
#include "WebViewSupport.h"
#include "WebViewTestTrace.h"

int main (int argc, char** argv)
{
    if (const auto helperResult = hftest::runAsWebViewHelperIfAsked (argc, argv))
        return *helperResult;

    // The trace path is read once, at the first page event, so it is set before anything runs.
    const auto trace = hftest::traceFile();
    trace.deleteFile();
    setenv ("HUMPENFLUG_TRACE", trace.getFullPathName().toRawUTF8(), 1);

    ::testing::InitGoogleTest (&argc, argv);
    ::testing::AddGlobalTestEnvironment (new hftest::JuceEnvironment());
    const auto result = RUN_ALL_TESTS();

    trace.deleteFile();
    return result;
}
