#pragma once

#include <functional>
#include <future>

namespace recess {

/// A few threads that paint pictures beside the frame loop.
namespace painting_threads {

/// Starts `work` on the first thread that is free.
std::shared_future<void> Start(std::function<void()> work);
/// Waits for work started here, doing other waiting work meanwhile, so that work which waits for more never blocks.
void Await(const std::shared_future<void>& started);
/// Runs `work(first, end)` over bands of the numbers from 0 to `count`, each at least `least` long, on these threads
/// and this one together, and returns once all of them are done.
void ForBands(int count, int least, const std::function<void(int first, int end)>& work);

}

}
