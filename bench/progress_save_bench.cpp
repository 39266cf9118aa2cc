// The full save of the progress tables (leaving a level, pause, quit): every unlock record of the
// six tables written in one transaction, against the same records each committed on its own.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/prefs/Prefs.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/levels/ControllerItemModeNormal.h"

namespace {

constexpr EModeGamePlay kModes[] = {EModeGamePlay::MAIN,      EModeGamePlay::MODE_COLLECT,
                                    EModeGamePlay::MODE_HARD, EModeGamePlay::MODE_CLONE_LEVEL,
                                    EModeGamePlay::MODE_TEST, EModeGamePlay::MODE_ENDLESS};

struct TempStore {
    std::string dir;
    TempStore() {
        // TMPDIR decides which disk the store lies on, and so what a commit costs.
        std::string pattern = (std::filesystem::temp_directory_path() / "progress_bench_XXXXXX").string();
        dir = mkdtemp(pattern.data()) ? pattern : std::filesystem::temp_directory_path().string();
        engine::Prefs::Open(dir + "/prefs.db");
    }
    ~TempStore() {
        engine::Prefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// Every table filled with `levels` records, half of them played.
void Fill(ControllerItemModeNormal& store, int levels) {
    for (EModeGamePlay mode : kModes)
        for (int i = 0; i < levels; ++i)
            store.TableOf(mode)->Put({i, i < levels / 2, i < levels / 2, i % 7, 12});
}

void BM_SaveAllTablesOneTransaction(benchmark::State& state) {
    TempStore temp;
    ControllerItemModeNormal store;
    Fill(store, static_cast<int>(state.range(0)));
    for (auto _ : state) store.SaveDataUnlock(EModeGamePlay::NONE, -1);
    state.SetItemsProcessed(state.iterations() * state.range(0) * 6);
}

void BM_SaveAllTablesCommitPerRecord(benchmark::State& state) {
    TempStore temp;
    ControllerItemModeNormal store;
    Fill(store, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (EModeGamePlay mode : kModes)
            for (const InforUnlockLevel& record : *store.TableOf(mode))
                QXPlayerPrefs::SaveRecord(ControllerItemModeNormal::KeyUnlockLevel(mode, record.index),
                                          record);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 6);
}

}  // namespace

BENCHMARK(BM_SaveAllTablesOneTransaction)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveAllTablesCommitPerRecord)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
