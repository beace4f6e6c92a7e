#pragma once

#include <pthread.h>

#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>

namespace fuzz
{
// A reader that recurses per nesting level needs megabytes of nesting to run a main thread
// (8 MiB of stack) out of stack. On this small stack, nesting a few hundred levels past what the
// checks allow overflows it, so inputs of a few kilobytes show whether the checks hold.
constexpr size_t smallStackBytes = 256 * 1024;

// One thread with the small stack that runs the functions handed to it, one at a time; kept for
// the whole run, since starting a thread per input would cost more than most inputs.
class SmallStackThread
{
public:
    SmallStackThread()
    {
        pthread_attr_t attributes;
        pthread_attr_init (&attributes);
        pthread_attr_setstacksize (&attributes, smallStackBytes);
        const auto started = pthread_create (&thread, &attributes, [] (void* self) -> void*
        {
            static_cast<SmallStackThread*> (self)->serve();
            return nullptr;
        }, this);
        pthread_attr_destroy (&attributes);

        if (started != 0)
        {
            std::fprintf (stderr, "cannot start a thread with a small stack (error %d)\n", started);
            std::abort();
        }
    }

    ~SmallStackThread()
    {
        {
            const std::lock_guard lock (mutex);
            quitting = true;
        }

        changed.notify_all();
        pthread_join (thread, nullptr);
    }

    // Runs the function on the small stack and waits until it has returned.
    void run (const std::function<void()>& function)
    {
        std::unique_lock lock (mutex);
        job = &function;
        changed.notify_all();
        changed.wait (lock, [this] { return job == nullptr; });
    }

private:
    pthread_t thread {};
    std::mutex mutex;
    std::condition_variable changed;
    const std::function<void()>* job = nullptr;
    bool quitting = false;

    void serve()
    {
        std::unique_lock lock (mutex);

        for (;;)
        {
            changed.wait (lock, [this] { return job != nullptr || quitting; });

            if (job == nullptr)
                return;

            (*job)();
            job = nullptr;
            changed.notify_all();
        }
    }
};

inline void onSmallStack (const std::function<void()>& function)
{
    static SmallStackThread thread;
    thread.run (function);
}
} // namespace fuzz
