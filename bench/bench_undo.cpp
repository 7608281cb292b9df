// Undo on a large page: one snapshot (the whole page record written into
// memory) and one undo (the page emptied and read back from a snapshot), on
// a page of 500 objects, without breakpoints and with two (shown at one of
// them, so that every snapshot switches layouts twice).
#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "document/TessaraPageItem.h"
#include "objects/TessaraObject.h"
#include "objects/text/WebText.h"

#include <benchmark/benchmark.h>
#include <wx/mstream.h>

namespace
{
constexpr int ObjectCount = 500;

struct LargePage
{
    CTessaraDoc document;
    CTessaraPageItem* item = new CTessaraPageItem();
    CTessaraPage& page = item->m_page;

    explicit LargePage(int breakpoints)
    {
        item->m_pageId = 1;
        item->m_name = "index";
        page.m_document = &document;
        page.m_pageItem = item;
        document.m_pageItems.push_back(item);
        for (int i = 0; i < ObjectCount; ++i)
        {
            const wxRect rect(10 + i % 20 * 40, 10 + i / 20 * 30, 36, 24);
            CTessaraObject* object = i % 5 == 0 ? new CWebText() : new CTessaraObject(rect);
            document.AddObjectToPage(item, object, false);
            object->m_rect = rect;
        }
        for (int i = 0; i < breakpoints; ++i)
        {
            CBreakPoint breakpoint;
            breakpoint.m_deviceWidth = 768 - 200 * i;
            breakpoint.m_pageWidth = breakpoint.m_deviceWidth;
            page.m_breakpoints.Add(breakpoint);
        }
        // Every layout stores a state per object; the page shows the first
        // breakpoint.
        for (int i = breakpoints - 1; i >= 0; --i)
            page.SelectBreakpoint(i, false, true, false);
        page.SaveUndoState();
    }
};

void BM_UndoSnapshot(benchmark::State& state)
{
    LargePage large(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        large.page.SaveUndoState();
        benchmark::DoNotOptimize(large.page.GetUndoCount());
    }
    state.counters["bytes"] = static_cast<double>(large.page.GetUndoSnapshot(0)->GetLength());
}
BENCHMARK(BM_UndoSnapshot)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_Undo(benchmark::State& state)
{
    LargePage large(static_cast<int>(state.range(0)));
    large.page.GetObject(0)->m_rect.x += 5;
    large.page.SaveUndoState();
    for (auto _ : state)
    {
        large.page.Undo();
        state.PauseTiming();
        large.page.Redo();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(large.page.GetObjectCount());
}
BENCHMARK(BM_Undo)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);
} // namespace
