/*
 * Proves that processing and resetting allocate no memory on the thread that runs them. The global
 * operators new, and malloc and its relatives where the build wraps them, pass their results
 * through counted, which adds one when the calling thread is the watched one. allocationsDuring
 * sets that thread for the length of one action, so allocations on other threads or between
 * actions leave the count alone.
 */
#include "tests/support/Instance.h"

#include <gtest/gtest.h>

namespace
{
std::atomic<juce::Thread::ThreadID> watchedThread { nullptr };
std::atomic<int> allocations { 0 };

void* counted (void* memory)
{
    if (juce::Thread::getCurrentThreadId() == watchedThread)
        ++allocations;

    return memory;
}

template <typename Action>
int allocationsDuring (Action action)
{
    allocations = 0;
    watchedThread = juce::Thread::getCurrentThreadId();
    action();
    watchedThread = nullptr;
    return allocations;
}
} // namespace

// clang-format off
void* operator new (std::size_t size)                                    { return counted (std::malloc (size)); }
// The other forms call the one above, so a request is counted there and not a second time here.
void* operator new[] (std::size_t size)                                  { return operator new (size); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept    { return operator new (size); }
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept  { return operator new (size); }
void operator delete (void* memory) noexcept                             { std::free (memory); }
void operator delete[] (void* memory) noexcept                           { std::free (memory); }
void operator delete (void* memory, std::size_t) noexcept                { std::free (memory); }
void operator delete[] (void* memory, std::size_t) noexcept              { std::free (memory); }

#if QUENOX_WRAPS_MALLOC
// With the linker's --wrap option, calls to malloc arrive at __wrap_malloc, and __real_malloc is
// the library's own. An operator new then counts twice, which does not matter because the test
// only compares the count with 0. The linker looks for these exact names, hence the C linkage.
extern "C"
{
void* __real_malloc (std::size_t);
void* __real_calloc (std::size_t, std::size_t);
void* __real_realloc (void*, std::size_t);

void* __wrap_malloc (std::size_t size)                     { return counted (__real_malloc (size)); }
void* __wrap_calloc (std::size_t count, std::size_t size)  { return counted (__real_calloc (count, size)); }
void* __wrap_realloc (void* memory, std::size_t size)      { return counted (__real_realloc (memory, size)); }
}
#endif
// clang-format on

TEST (AudioThread, ProcessingAndResettingAllocateNothing)
{
    test::Instance instance;
    ASSERT_GT (allocationsDuring ([&] { instance.prepare(); }), 0) << "the counter does not see allocations";

    auto audio = test::noise (5000);
    // Bad input must not lead to an allocation either.
    audio.setSample (0, 100, NAN);

    for (const auto blockSize : { 1, 512, 5000 })
    {
        for (const auto sync : { 0.0f, 1.0f })
        {
            // Stays outside the counted actions, since changing a parameter is allowed to
            // allocate.
            instance.set ("Sync", sync);
            EXPECT_EQ (allocationsDuring ([&] { instance.transport.process (instance.processor, audio, blockSize); }),
                       0);
            EXPECT_EQ (allocationsDuring ([&] { instance.processor.reset(); }), 0);
        }
    }
}
