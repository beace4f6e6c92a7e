#include "BrokenPipeGuard.h"

#include <juce_core/juce_core.h>

#if JUCE_LINUX || JUCE_BSD
 #include <csignal>
#endif

namespace hf
{
void ignoreBrokenPipeSignal()
{
   #if JUCE_LINUX || JUCE_BSD
    struct sigaction current {};

    if (sigaction (SIGPIPE, nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) == 0
        && current.sa_handler == SIG_DFL)
    {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset (&ignore.sa_mask);
        sigaction (SIGPIPE, &ignore, nullptr);
    }
   #endif
}
} // namespace hf
