#include "engine/render/painting_threads.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace recess::painting_threads {
namespace {

constexpr unsigned kMostThreads = 8;

class Pool {
public:
    Pool() {
        const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
        for (unsigned i = 0; i < threads; ++i) m_Threads.emplace_back([this](std::stop_token stop) { Serve(stop); });
    }

    ~Pool() {
        for (std::jthread& thread : m_Threads) thread.request_stop();
        m_Waiting.notify_all();
    }

    int Threads() const { return static_cast<int>(m_Threads.size()); }

    /// Urgent work goes ahead of what waits.
    std::shared_future<void> Start(std::function<void()> work, bool urgent) {
        std::packaged_task<void()> task(std::move(work));
        std::shared_future<void> done = task.get_future().share();
        {
            const std::scoped_lock lock(m_Lock);
            urgent ? m_Queue.push_front(std::move(task)) : m_Queue.push_back(std::move(task));
        }
        m_Waiting.notify_one();
        return done;
    }

    /// Runs one waiting task, if there is one.
    bool RunOne() {
        std::packaged_task<void()> task;
        {
            const std::scoped_lock lock(m_Lock);
            if (m_Queue.empty()) return false;
            task = std::move(m_Queue.front());
            m_Queue.pop_front();
        }
        task();
        return true;
    }

private:
    void Serve(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            if (RunOne()) continue;
            std::unique_lock lock(m_Lock);
            m_Waiting.wait(lock, stop, [this] { return !m_Queue.empty(); });
        }
    }

    std::mutex m_Lock;
    std::condition_variable_any m_Waiting;
    std::deque<std::packaged_task<void()>> m_Queue;
    // Declared last, so that the threads stop before the queue goes.
    std::vector<std::jthread> m_Threads;
};

Pool& Shared() {
    static Pool pool;
    return pool;
}

}

std::shared_future<void> Start(std::function<void()> work) {
    return Shared().Start(std::move(work), false);
}

void Await(const std::shared_future<void>& started) {
    while (started.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        if (!Shared().RunOne()) started.wait_for(std::chrono::microseconds(200));
    }
    started.get();
}

// The caller takes bands too, and waits only for those already under way, so that painting which waits in the queue
// never holds it up. A helper that starts once every band is taken has nothing to do.
void ForBands(int count, int least, const std::function<void(int first, int end)>& work) {
    const int bands = std::clamp(count / std::max(least, 1), 1, Shared().Threads() + 1);
    struct Progress {
        std::atomic<int> Taken = 0;
        std::atomic<int> Done = 0;
    };
    const auto progress = std::make_shared<Progress>();
    const auto takeBands = [progress, bands, count, &work] {
        for (int band; (band = progress->Taken++) < bands;) {
            work(count * band / bands, count * (band + 1) / bands);
            if (++progress->Done == bands) progress->Done.notify_all();
        }
    };
    for (int helper = 1; helper < bands; ++helper) Shared().Start(takeBands, true);
    takeBands();
    for (int done; (done = progress->Done) < bands;) progress->Done.wait(done);
}

}
