// Icon lookups as the canvas and the icon pickers use them: listing a whole
// built-in library and finding icons by name.
#include "core/IconLibraries.h"
#include "core/icons/IconTables.h"

#include <benchmark/benchmark.h>
#include <wx/init.h>

namespace
{

void BM_ListFontAwesome7(benchmark::State& state)
{
    wxInitializer init;
    for (auto _ : state)
    {
        wxArrayString list;
        GetIconLibraryIcons("Font Awesome", list, 1);
        benchmark::DoNotOptimize(list.size());
    }
}
BENCHMARK(BM_ListFontAwesome7);

void BM_FindEveryFontAwesome7Icon(benchmark::State& state)
{
    wxInitializer init;
    const int count = GetFontAwesomeIconCount(1);
    wxArrayString names;
    for (int i = 0; i < count; ++i)
        names.Add(FontAwesome7IconTable[i].name);
    for (auto _ : state)
    {
        for (const wxString& name : names)
            benchmark::DoNotOptimize(FontAwesomeIconGlyph(name, 1));
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FindEveryFontAwesome7Icon);

} // namespace
