// The cost of the preferences store on a real file: one durable write (its own committed
// transaction, synced), a thousand writes gathered in one batch, opening a store of a thousand
// keys (checked before use), and the main thread's worst case when another program holds the
// database: 75 writes, the first of which waits for the lock and stops the saving.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"

using engine::Prefs;
namespace fs = std::filesystem;

namespace {

// A store in a fresh temporary directory, removed afterwards.
class TempStore {
  public:
    TempStore() {
        std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir_ = pattern;
        Prefs::Open((dir_ / "prefs.db").string());
    }
    ~TempStore() {
        Prefs::Close();
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }
    std::string path() const { return (dir_ / "prefs.db").string(); }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

  private:
    fs::path dir_;
};

void BM_DurableSetInt(benchmark::State& state) {
    TempStore store;
    int value = 0;
    for (auto _ : state) Prefs::SetInt("coins", ++value);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DurableSetInt);

void BM_Batch1000SetInt(benchmark::State& state) {
    TempStore store;
    std::vector<std::string> keys;
    for (int i = 0; i < 1000; ++i) keys.push_back("level_" + std::to_string(i));
    int value = 0;
    for (auto _ : state) {
        Prefs::Batch batch;
        for (const std::string& key : keys) Prefs::SetInt(key, ++value);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}
BENCHMARK(BM_Batch1000SetInt)->Unit(benchmark::kMillisecond);

void BM_OpenStoreOf1000Keys(benchmark::State& state) {
    TempStore store;
    {
        Prefs::Batch batch;
        for (int i = 0; i < 1000; ++i) Prefs::SetString("level_" + std::to_string(i), std::string(200, 'x'));
    }
    Prefs::Close();
    for (auto _ : state) {
        Prefs::Open(store.path());
        benchmark::DoNotOptimize(Prefs::GetInt("level_0"));
        Prefs::Close();
    }
}
BENCHMARK(BM_OpenStoreOf1000Keys)->Unit(benchmark::kMillisecond);

void BM_75WritesWhileAnotherProgramHoldsTheLock(benchmark::State& state) {
    TempStore store;
    Prefs::Close();
    sqlite3* other = nullptr;
    sqlite3_open(store.path().c_str(), &other);
    for (auto _ : state) {
        state.PauseTiming();
        Prefs::Open(store.path());
        sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT OR REPLACE INTO prefs VALUES ('x', 'int', 1)", nullptr,
                     nullptr, nullptr);
        state.ResumeTiming();
        for (int i = 0; i < 75; ++i) Prefs::SetInt("level_" + std::to_string(i), i);
        state.PauseTiming();
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        Prefs::Close();
        state.ResumeTiming();
    }
    sqlite3_close(other);
}
BENCHMARK(BM_75WritesWhileAnotherProgramHoldsTheLock)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
