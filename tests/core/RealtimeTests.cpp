// The audio thread's promise: processBlock allocates nothing, frees nothing and takes no mutex.
// This program replaces the global allocation functions, malloc and pthread_mutex_lock with
// counting versions; they count only on the thread that armed them, around processBlock calls.
// Other threads are not the audio thread and must not count: JUCE's timer thread posts a
// message (a lock and an allocation) whenever it likes, also while this thread is descheduled.

#include "ProcessorInspector.h"
#include "TestSupport.h"

#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>
#include <thread>

extern "C"
{
void* __libc_malloc (size_t);
void* __libc_calloc (size_t, size_t);
void* __libc_realloc (void*, size_t);
void* __libc_memalign (size_t, size_t);
void __libc_free (void*);
}

namespace
{
// Thread-local so the test's thread is the only one counted; a plain bool in the executable's
// static TLS block needs no allocation to reach.
thread_local bool armed = false;
std::atomic<int> allocations { 0 };
std::atomic<int> releases { 0 };
std::atomic<int> mutexLocks { 0 };

void countAllocation()
{
    if (armed)
        ++allocations;
}

void countRelease (void* p)
{
    if (p != nullptr && armed)
        ++releases;
}

void* allocateOrNull (std::size_t size)
{
    countAllocation();
    return __libc_malloc (size == 0 ? 1 : size);
}

void* allocateOrThrow (std::size_t size)
{
    if (auto* p = allocateOrNull (size))
        return p;
    throw std::bad_alloc();
}

void* allocateAlignedOrThrow (std::size_t size, std::align_val_t alignment)
{
    countAllocation();
    if (auto* p = __libc_memalign ((size_t) alignment, size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

using MutexFunction = int (*) (pthread_mutex_t*);

MutexFunction nextMutexFunction (const char* name)
{
    return reinterpret_cast<MutexFunction> (dlsym (RTLD_NEXT, name));
}

std::atomic<MutexFunction> nextMutexLock { nullptr };
std::atomic<MutexFunction> nextMutexTrylock { nullptr };

// Counts the call and passes it on to the real function, looked up on first use; a race between
// two first uses only stores the same pointer twice.
int countedMutexCall (std::atomic<MutexFunction>& next, const char* name, pthread_mutex_t* mutex)
{
    if (next == nullptr)
        next = nextMutexFunction (name);
    if (armed)
        ++mutexLocks;
    return next.load() (mutex);
}
} // namespace

// Allocation: C++ operators and the C functions they and everything else end up in.
void* operator new (std::size_t size) { return allocateOrThrow (size); }
void* operator new[] (std::size_t size) { return allocateOrThrow (size); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull (size); }
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull (size); }
void* operator new (std::size_t size, std::align_val_t a) { return allocateAlignedOrThrow (size, a); }
void* operator new[] (std::size_t size, std::align_val_t a) { return allocateAlignedOrThrow (size, a); }
void operator delete (void* p) noexcept { countRelease (p); __libc_free (p); }
void operator delete[] (void* p) noexcept { countRelease (p); __libc_free (p); }
void operator delete (void* p, std::size_t) noexcept { countRelease (p); __libc_free (p); }
void operator delete[] (void* p, std::size_t) noexcept { countRelease (p); __libc_free (p); }
void operator delete (void* p, std::align_val_t) noexcept { countRelease (p); __libc_free (p); }
void operator delete[] (void* p, std::align_val_t) noexcept { countRelease (p); __libc_free (p); }
void operator delete (void* p, std::size_t, std::align_val_t) noexcept { countRelease (p); __libc_free (p); }
void operator delete[] (void* p, std::size_t, std::align_val_t) noexcept { countRelease (p); __libc_free (p); }

extern "C"
{
void* malloc (size_t size) noexcept { countAllocation(); return __libc_malloc (size); }
void* calloc (size_t n, size_t size) noexcept { countAllocation(); return __libc_calloc (n, size); }
void* realloc (void* p, size_t size) noexcept { countAllocation(); return __libc_realloc (p, size); }
void* memalign (size_t alignment, size_t size) noexcept { countAllocation(); return __libc_memalign (alignment, size); }
void* aligned_alloc (size_t alignment, size_t size) noexcept { countAllocation(); return __libc_memalign (alignment, size); }
void free (void* p) noexcept { countRelease (p); __libc_free (p); }

int posix_memalign (void** result, size_t alignment, size_t size) noexcept
{
    countAllocation();
    *result = __libc_memalign (alignment, size);
    return *result != nullptr ? 0 : ENOMEM;
}

int pthread_mutex_lock (pthread_mutex_t* mutex) noexcept
{
    return countedMutexCall (nextMutexLock, "pthread_mutex_lock", mutex);
}

int pthread_mutex_trylock (pthread_mutex_t* mutex) noexcept
{
    return countedMutexCall (nextMutexTrylock, "pthread_mutex_trylock", mutex);
}
}

namespace
{
using Inspector = HumpenflugProcessorInspector;

struct Counts
{
    int allocations = 0, releases = 0, mutexLocks = 0;
};

// Runs `work` with the counters armed and returns what it did.
template <typename Work>
Counts countDuring (Work&& work)
{
    allocations = 0;
    releases = 0;
    mutexLocks = 0;
    armed = true;
    work();
    armed = false;
    return { allocations.load(), releases.load(), mutexLocks.load() };
}

using Realtime = hftest::CoreTest;
} // namespace

TEST_F (Realtime, CountersSeeThisThreadsAllocationsFreesAndLocksOnly)
{
    juce::CriticalSection lock;

    const auto counts = countDuring ([&lock]
    {
        auto* p = new int (3);
        delete p;
        std::free (std::malloc (16));
        const juce::ScopedLock scope (lock);
    });

    EXPECT_GE (counts.allocations, 2);
    EXPECT_GE (counts.releases, 2);
    EXPECT_GE (counts.mutexLocks, 1);

    // Another thread allocating and locking while this one is armed: none of it counts.
    std::atomic<bool> go { false }, done { false };
    std::thread other ([&]
    {
        while (! go.load()) {}
        delete new int (3);
        const juce::ScopedLock scope (lock);
        done = true;
    });

    const auto whileAnotherThreadWorks = countDuring ([&]
    {
        go = true;
        while (! done.load()) {}
    });
    other.join();

    EXPECT_EQ (whileAnotherThreadWorks.allocations, 0);
    EXPECT_EQ (whileAnotherThreadWorks.releases, 0);
    EXPECT_EQ (whileAnotherThreadWorks.mutexLocks, 0);
}

TEST_F (Realtime, ProcessBlockAllocatesNothingAndTakesNoLock)
{
    struct Case
    {
        int channels, blockSize;
    };

    HumpenflugProcessor p;
    p.prepareToPlay (48000.0, 4096);

    for (const auto c : { Case { 2, 512 }, Case { 1, 512 }, Case { 2, 4096 }, Case { 2, 1 }, Case { 0, 512 } })
    {
        juce::AudioBuffer<float> buffer (c.channels, c.blockSize);
        juce::MidiBuffer midi;
        midi.ensureSize (64);

        Counts total;
        for (int block = 0; block < 100; ++block)
        {
            // More effects than voices before every block, so all 24 play and some are taken
            // over, a music change and parameter moves, so fades and ramps run.
            for (int i = 0; i < 26; ++i)
                p.playSound (1 + (block + i) % 3, 0.6f);
            p.setMusic (block % 40 != 20, 0.9f);
            hftest::setPlain (p, ids::musik, (block % 2) == 0 ? 0.8f : 0.6f);
            hftest::setPlain (p, ids::pegel, (block % 3) == 0 ? -3.0f : 0.0f);
            midi.addEvent (juce::MidiMessage::noteOn (1, 60, 0.5f), 0);

            const auto counts = countDuring ([&] { p.processBlock (buffer, midi); });
            total.allocations += counts.allocations;
            total.releases += counts.releases;
            total.mutexLocks += counts.mutexLocks;
        }

        for (int slot = 0; slot < HumpenflugProcessor::numVoices; ++slot)
            EXPECT_TRUE (Inspector::voice (p, slot).active) << "all voices busy, slot " << slot;

        EXPECT_EQ (total.allocations, 0) << c.channels << " channels of " << c.blockSize;
        EXPECT_EQ (total.releases, 0) << c.channels << " channels of " << c.blockSize;
        EXPECT_EQ (total.mutexLocks, 0) << c.channels << " channels of " << c.blockSize;
    }
}
