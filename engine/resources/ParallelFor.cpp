#include "engine/resources/ParallelFor.h"

#include "engine/backend/Codecs.h"
#include "engine/backend/QuitSignals.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace engine {

namespace {
// A page built without threads cannot start one: the calling thread does all the work there.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif
}  // namespace

unsigned ParallelThreads() {
    return kThreads ? std::max(1u, std::thread::hardware_concurrency()) : 1u;
}

void ParallelFor(size_t count, const std::function<void(size_t)>& work,
                 const std::function<void(size_t)>& done, unsigned maxThreads) {
    if (count == 0) return;
    if (maxThreads == 0 || !kThreads) maxThreads = ParallelThreads();
    const size_t threads = std::min<size_t>(count, maxThreads);
    // Items are taken in order as threads come free, so a long one does not hold up the rest.
    std::mutex m;
    std::condition_variable finishedOne;
    size_t next = 0;
    std::deque<size_t> finished;
    // Once the process is asked to quit, what has not started is left undone: its done(i)
    // still runs, on results that stay empty, like a load that failed. Called under `m`.
    auto dropIfQuitting = [&] {
        if (!quitSignalled()) return;
        while (next < count) finished.push_back(next++);
        finishedOne.notify_all();
    };
    auto take = [&](size_t& i) {
        std::lock_guard<std::mutex> lock(m);
        dropIfQuitting();
        if (next >= count) return false;
        i = next++;
        return true;
    };
    auto helper = [&] {
        for (size_t i = 0; take(i);) {
            work(i);
            std::lock_guard<std::mutex> lock(m);
            finished.push_back(i);
            finishedOne.notify_one();
        }
        // The work decodes pictures through SDL, which leaves an error buffer on each thread
        // that saw a failure; this thread ends here, so its buffer must go with it.
        CleanUpThreadState();
    };
    if (threads > 1) PrepareDecodingThreads();
    std::vector<std::thread> helpers;
    helpers.reserve(threads - 1);
    for (size_t t = 1; t < threads; ++t) helpers.emplace_back(helper);
    // The calling thread finishes what is done, else works itself, else waits.
    for (size_t handled = 0; handled < count;) {
        std::unique_lock<std::mutex> lock(m);
        dropIfQuitting();
        if (!finished.empty()) {
            const size_t i = finished.front();
            finished.pop_front();
            lock.unlock();
            if (done) done(i);
            ++handled;
        } else if (next < count) {
            const size_t i = next++;
            lock.unlock();
            work(i);
            if (done) done(i);
            ++handled;
        } else {
            // Woken now and then to see whether a quit has come meanwhile.
            finishedOne.wait_for(lock, std::chrono::milliseconds(100), [&] { return !finished.empty(); });
        }
    }
    for (std::thread& h : helpers) h.join();
}

BackgroundTask::BackgroundTask(std::function<void()> work) : work_(std::move(work)) {
    if (!kThreads) return;
    PrepareDecodingThreads();
    try {
        thread_ = std::thread([this] {
            work_();
            done_.store(true, std::memory_order_release);
            CleanUpThreadState();  // as ParallelFor's helpers do
        });
    } catch (const std::system_error&) {
        // No thread to be had: the work runs when waited for.
    }
}

BackgroundTask::~BackgroundTask() {
    Wait();
}

void BackgroundTask::Wait() {
    if (thread_.joinable()) {
        thread_.join();
    } else if (!done()) {
        work_();
        done_.store(true, std::memory_order_release);
    }
}

}  // namespace engine
