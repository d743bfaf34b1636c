// SPDX-License-Identifier: MIT
#include "core/recognition.h"

#include <benchmark/benchmark.h>

namespace {

// Times a whole round on one state that outlives the iterations, so each round begins with the
// reset. Features are numbered from 1 and marks is indexed from 0, hence k - 1.
void FullCycle(benchmark::State& bench)
{
    RecognitionState state;
    const FeatureMarks marks{true, false, true, false, false, false};
    for (auto _ : bench) {
        ResetForCounts(state, 6, 3);
        for (std::int32_t k = 1; k <= MaxFeatures; ++k)
            MarkFeature(state, k, marks[static_cast<std::size_t>(k - 1)]);
        Train(state, marks);
        const std::int32_t maximum = Examine(state);
        const std::string line = ScoreLineText(state);
        const std::string result = Recognize(PlainVectorText(state, 6), SpacedVectorText(state), "Корова");
        // Without these uses the compiler could drop work whose results nobody reads.
        benchmark::DoNotOptimize(maximum);
        benchmark::DoNotOptimize(line.data());
        benchmark::DoNotOptimize(result.data());
    }
}
BENCHMARK(FullCycle);

void ExamineOnly(benchmark::State& bench)
{
    RecognitionState state;
    Train(state, {true, false, true, false, false, true});
    for (auto _ : bench) {
        // Makes the compiler treat the state as possibly changed, so Examine cannot be computed
        // once and moved out of the loop.
        benchmark::DoNotOptimize(state);
        benchmark::DoNotOptimize(Examine(state));
    }
}
BENCHMARK(ExamineOnly);

} // namespace
