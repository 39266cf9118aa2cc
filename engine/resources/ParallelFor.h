#pragma once
// Runs independent pieces of loading work (rasterising pictures, deriving art from them) on
// several cores. `work(i)` is called once for every i in [0, count), from the calling thread
// and up to `maxThreads - 1` helper threads; the work must not touch the engine's objects, only
// its own data (and Resources::LoadPixels). `done(i)`, if given, is called on the calling thread
// as soon as it can after work(i) has finished, so that its results (textures, say) are taken
// and its scratch memory freed while the rest still runs. ParallelFor returns when every
// work(i) and done(i) has run.

#include <cstddef>
#include <functional>

namespace engine {

void ParallelFor(size_t count, const std::function<void(size_t)>& work,
                 const std::function<void(size_t)>& done = {}, unsigned maxThreads = 0);

// How many threads ParallelFor uses at most when not told: the machine's cores, at least one.
unsigned ParallelThreads();

}  // namespace engine
