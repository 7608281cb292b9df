// Soft-shadow blur: a coverage buffer the size of a large object blurred with
// small and large windows. The cost per value must not grow with the window.
#include "core/DrawingHelpers.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
void BM_BoxBlur(benchmark::State& state)
{
    const int side = 1024;
    const int window = int(state.range(0));
    std::vector<uint64_t> buffer(size_t(side) * side);
    for (size_t i = 0; i < buffer.size(); ++i)
        buffer[i] = (i * 2654435761u) % 65281;
    for (auto _ : state)
    {
        BoxBlur(buffer.data(), side, side, window);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * side * side);
}
BENCHMARK(BM_BoxBlur)->Arg(3)->Arg(16)->Arg(65)->Arg(255)->Unit(benchmark::kMillisecond);
} // namespace
