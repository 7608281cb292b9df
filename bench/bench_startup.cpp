// Start-up of the designer with an empty site: from starting the program to
// its main window showing the new site, then closing it (not timed). Runs
// the built program under the current display (xvfb-run -a) with a fresh
// HOME per run, so every start is a first start.
#include <benchmark/benchmark.h>

#include <wx/filename.h>

#include <chrono>
#include <cstdlib>
#include <string>

// Xlib's macros stay out of the headers above.
#include "tests/support/ProgramWindow.h"

namespace
{

void BM_StartEmptySite(benchmark::State& state)
{
    const std::string program = CORVELA_BINARY_DIR "/bin/corvela";
    if (!std::getenv("DISPLAY") || !wxFileName::FileExists(program))
    {
        state.SkipWithError("needs a display and the built program");
        return;
    }
    for (auto _ : state)
    {
        char folder[] = "/tmp/corvela-bench-XXXXXX";
        if (!mkdtemp(folder))
        {
            state.SkipWithError("no scratch folder");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        ProgramWindow run(program, {}, folder);
        const bool shown = run.WaitForWindow(" - Corvela", 30);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (!shown)
        {
            state.SkipWithError("the main window did not appear");
            return;
        }
        run.Close();
        run.WaitForExit(30);
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    }
}
BENCHMARK(BM_StartEmptySite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
