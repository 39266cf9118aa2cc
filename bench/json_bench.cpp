// Reading the JSON a hostile or unlucky input hands the game: remote settings with very many
// keys into an insertion-ordered object (the library's own parse compares each new key with all
// before it) and a value nested far past the bound (refused as soon as it goes past it).

#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"

namespace {

// {"k0":"0","k1":"1",...}: the shape of a remote-settings file.
std::string Keys(int n) {
    std::string text = "{";
    for (int i = 0; i < n; ++i) {
        const std::string number = std::to_string(i);
        text += i ? ",\"k" : "\"k";
        text += number + "\":\"" + number + "\"";
    }
    return text + "}";
}

void BM_JsonReaderOrderedKeys(benchmark::State& state) {
    const std::string text = Keys(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        nlohmann::ordered_json value;
        std::string error;
        if (engine::JsonReader::Parse(text, value, error) != engine::JsonParse::Ok)
            state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(value.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_JsonReaderOrderedKeys)->Arg(10000)->Arg(30000)->Arg(300000)->Unit(benchmark::kMillisecond);

// The library's own parse into the same kind, for comparison (300,000 would take minutes).
void BM_LibraryOrderedKeys(benchmark::State& state) {
    const std::string text = Keys(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto value = nlohmann::ordered_json::parse(text);
        benchmark::DoNotOptimize(value.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LibraryOrderedKeys)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

void BM_JsonReaderRefusesDeepNesting(benchmark::State& state) {
    const std::string text = std::string(state.range(0), '[') + std::string(state.range(0), ']');
    for (auto _ : state) {
        nlohmann::json value;
        std::string error;
        if (engine::JsonReader::Parse(text, value, error) != engine::JsonParse::TooDeep)
            state.SkipWithError("not refused");
    }
}
BENCHMARK(BM_JsonReaderRefusesDeepNesting)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
