// How a benchmark hands in what it has measured.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "measure.h"

namespace bench {

// Runs `work` in a process of its own and files its numbers as counters with these names. Those that main.cpp
// has a target for are figures; the others are printed as background.
inline void record(benchmark::State& state, const std::vector<std::string>& names,
                   const std::function<std::vector<double>()>& work) {
    std::vector<double> numbers;
    for ([[maybe_unused]] auto iteration : state) numbers = inOwnProcess(work);
    if (numbers.size() != names.size()) return state.SkipWithError("the scenario failed");
    for (size_t i = 0; i < names.size(); ++i) state.counters[names[i]] = numbers[i];
}

}  // namespace bench

// Each repeats its work itself, as a ratio needs both of its sides measured in turns.
#define TILEREALM_BENCHMARK(name)        \
    static void name(benchmark::State&); \
    BENCHMARK(name)->Iterations(1);      \
    static void name(benchmark::State& state)
