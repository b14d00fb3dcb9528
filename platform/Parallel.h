// Running independent parts of one job on several cores.
#pragma once

#include <cstddef>
#include <functional>

// The number of parts worth running at once on this machine (at least 1).
std::size_t WorkerCount();

// Runs work(0) .. work(parts - 1), each on a thread of its own, the last on the calling
// thread, and waits for all. The first exception a part raises is raised again here.
void ParallelFor(std::size_t parts, const std::function<void(std::size_t)>& work);
