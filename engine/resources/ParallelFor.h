#pragma once
// Runs independent pieces of loading work (rasterising pictures, deriving art from them) on
// several cores. `work(i)` is called once for every i in [0, count), from the calling thread
// and up to `maxThreads - 1` helper threads; the work must not touch the engine's objects, only
// its own data (and Resources::LoadPixels). `done(i)`, if given, is called on the calling thread
// as soon as it can after work(i) has finished, so that its results (textures, say) are taken
// and its scratch memory freed while the rest still runs. ParallelFor returns when every
// work(i) and done(i) has run.

#include <atomic>
#include <cstddef>
#include <functional>
#include <thread>

namespace engine {

void ParallelFor(size_t count, const std::function<void(size_t)>& work,
                 const std::function<void(size_t)>& done = {}, unsigned maxThreads = 0);

// How many threads ParallelFor uses at most when not told: the machine's cores, at least one.
unsigned ParallelThreads();

// Loading work done on a thread of its own while the calling thread goes on (a picture wanted a
// second from now, made without holding up the frames before). The same rules as ParallelFor's
// work. In a build without threads it runs when first waited for. The task is waited for when it
// is destroyed, so whatever the work uses must outlive it.
class BackgroundTask {
  public:
    explicit BackgroundTask(std::function<void()> work);
    ~BackgroundTask();
    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;

    // Whether the work has run (Wait then returns at once).
    bool done() const { return done_.load(std::memory_order_acquire); }
    // Returns once the work has run; its results may then be read.
    void Wait();

  private:
    std::function<void()> work_;
    std::thread thread_;
    std::atomic<bool> done_{false};
};

}  // namespace engine
