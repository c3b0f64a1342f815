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

}

}
