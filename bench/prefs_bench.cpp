// The cost of the preferences store on a real file: one durable write (its own committed
// transaction, synced), and a thousand writes gathered in one batch.

#include <benchmark/benchmark.h>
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

}  // namespace

BENCHMARK_MAIN();
