#include "ProcessThreads.h"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <thread>

std::size_t ThreadCount() {
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks) return 0;
    std::size_t count = 0;
    while (const dirent* entry = readdir(tasks))
        if (entry->d_name[0] != '.') ++count;
    closedir(tasks);
    return count;
}

bool WaitForOtherThreadsToEnd(std::chrono::milliseconds limit) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + limit;
    // A thread that has finished its work ends within microseconds; the pause grows only for
    // one that is still at work.
    std::chrono::microseconds pause(20);
    for (;;) {
        const std::size_t count = ThreadCount();
        if (count <= 1) return count == 1;
        if (Clock::now() >= end) return false;
        std::this_thread::sleep_for(pause);
        pause = std::min<std::chrono::microseconds>(pause * 2, std::chrono::milliseconds(5));
    }
}

void WaitForOtherThreadsAtExit() {
    static const int registered = std::atexit([] { WaitForOtherThreadsToEnd(); });
    (void)registered;
}
