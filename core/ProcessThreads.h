// The end of a process with no other thread still running.
//
// Qt starts its pooled threads detached: QThreadPool::waitForDone() returns once their work is
// done, but each thread then still runs its exit (thread-local destructors, freeing its stack)
// for a while. A process that returns from main meanwhile has the C library's exit handlers, and
// LeakSanitizer's leak check, run beside a thread half gone; the check stops every thread and
// can crash on one that is half torn down. The program and the test binaries therefore wait here
// for the kernel to have removed every thread but their own before they return from main.
#pragma once

#include <chrono>
#include <cstddef>

// The threads of this process, as the kernel lists them (0 when it cannot say).
std::size_t ThreadCount();

// Waits until the calling thread is the process's only one, for at most `limit`; true when it
// is. A thread that will not end is left running once the limit has passed.
bool WaitForOtherThreadsToEnd(std::chrono::milliseconds limit = std::chrono::seconds(5));
