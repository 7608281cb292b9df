// Mask painting of the AI image editor: a flood fill over a whole picture and
// brush strokes. The fill must stay linear in the pixel count; a brush spot
// touches only its bounding square.
#include "core/MaskPainting.h"

#include <benchmark/benchmark.h>

namespace
{
void BM_FloodFillWholePicture(benchmark::State& state)
{
    const int side = int(state.range(0));
    wxImage source(side, side);
    source.SetRGB(wxRect(0, 0, side, side), 120, 130, 140);
    for (auto _ : state)
    {
        state.PauseTiming();
        wxImage image = source.Copy();
        state.ResumeTiming();
        FloodFillTransparent(image, side / 2, side / 2, 8);
        benchmark::DoNotOptimize(image.GetAlpha());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * side * side);
}
BENCHMARK(BM_FloodFillWholePicture)->Arg(512)->Arg(1024)->Arg(2048)->Unit(benchmark::kMillisecond);

void BM_BrushStroke(benchmark::State& state)
{
    wxImage image(2048, 2048);
    image.InitAlpha();
    const int radius = int(state.range(0));
    int step = 0;
    for (auto _ : state)
    {
        EraseBrushSpot(image, 100 + step % 800, 100 + (step / 8) % 800, 2.0, radius);
        ++step;
        benchmark::DoNotOptimize(image.GetAlpha());
    }
}
BENCHMARK(BM_BrushStroke)->Arg(5)->Arg(20)->Arg(80)->Unit(benchmark::kMicrosecond);
} // namespace
