// The end of a process with no other thread still running.
//
// Qt starts its pooled threads detached: QThreadPool::waitForDone() returns once their work is
// done, but each thread then still runs its exit (thread-local destructors, freeing its stack)
// for a while. A process that returns from main meanwhile has the C library's exit handlers, and
// LeakSanitizer's leak check, run beside a thread half gone; the check stops every thread and
// can crash on one that is half torn down; a thread that ends while static objects are
// destroyed may find the objects it frees at its end gone, and leak them. The program, the test
// binaries and the fuzz targets therefore wait, once Qt's application has ended and again at
// exit, for the kernel to have removed every thread but their own.
#pragma once

#include <chrono>
#include <cstddef>

// The threads of this process, as the kernel lists them (0 when it cannot say).
std::size_t ThreadCount();

// Waits until the calling thread is the process's only one, for at most `limit`; true when it
// is. A thread that will not end is left running once the limit has passed.
bool WaitForOtherThreadsToEnd(std::chrono::milliseconds limit = std::chrono::seconds(5));

// Has the process wait for its other threads (WaitForOtherThreadsToEnd) when it exits, whether
// main returns or exit() is called. Call it first in main: exit handlers run in the reverse
// order of their registration, so this one runs after the destructors of every static object
// made later (Qt's application in a fuzz target, the global objects of a loaded library, which
// may end threads of their own), and before the sanitizers' leak check, installed before main.
void WaitForOtherThreadsAtExit();
