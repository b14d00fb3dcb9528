/*
 * Spreads numbered parts over threads and gathers their first failure for the caller.
 */
#include "Parallel.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

std::size_t WorkerCount() {
    constexpr std::size_t kMaxWorkers = 32;
    // hardware_concurrency may return 0 when the count is unknown; the clamp makes that 1.
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMaxWorkers);
}

void ParallelFor(std::size_t parts, const std::function<void(std::size_t)>& work) {
    if (parts == 0) return;
    std::exception_ptr failure;
    std::mutex failureLock;
    // Catches everything, since an exception leaving a thread would end the program.
    const auto run = [&](std::size_t part) {
        try {
            work(part);
        } catch (...) {
            const std::lock_guard lock(failureLock);
            if (!failure) failure = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(parts - 1);
    try {
        for (std::size_t part = 0; part + 1 < parts; ++part)
            threads.emplace_back(run, part);
    } catch (...) {
        // No thread to be had: the parts not started run here.
        for (std::size_t part = threads.size(); part + 1 < parts; ++part)
            run(part);
    }
    run(parts - 1);
    for (std::thread& thread : threads)
        thread.join();
    if (failure) std::rethrow_exception(failure);
}
