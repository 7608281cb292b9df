// Per-breakpoint CSS of a whole page: every object of a page with its state
// at one breakpoint, compared with the breakpoint before, as the page
// generator writes one media block.
#include "core/records/BreakPoint.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "objects/ObjectBreakpointCss.h"
#include "objects/TessaraObject.h"

#include <benchmark/benchmark.h>

namespace
{
void BM_PageBreakpointCss(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    CTessaraDoc document;
    CTessaraPageItem* item = new CTessaraPageItem();
    item->m_name = wxS("index");
    item->m_pageId = 1;
    item->m_page.m_document = &document;
    item->m_page.m_pageItem = item;
    document.m_pageItems.push_back(item);

    CBreakPoint tablet;
    tablet.m_deviceWidth = 768;
    CBreakPoint phone;
    phone.m_deviceWidth = 480;
    std::vector<CTessaraObject*> objects;
    for (int i = 0; i < count; ++i)
    {
        CTessaraObject* object = new CTessaraObject(wxRect(10, 20 * i, 300, 18));
        document.AddObjectToPage(item, object, false);
        CTessaraStyle style = object->m_style;
        style.FontSize = 12;
        tablet.AddState(object->m_id, true, wxRect(10, 20 * i, 200, 18), style);
        style.FontSize = 10;
        phone.AddState(object->m_id, i % 2 == 0, wxRect(5, 20 * i, 150, 18), style);
        objects.push_back(object);
    }

    size_t bytes = 0;
    for (auto _ : state)
    {
        wxString css;
        for (CTessaraObject* object : objects)
            GetObjectBreakpointCss(*object, phone, tablet, css, wxString());
        bytes = css.length();
        benchmark::DoNotOptimize(css);
    }
    state.SetBytesProcessed(int64_t(bytes) * state.iterations());
    state.counters["objects"] = count;
}
} // namespace

BENCHMARK(BM_PageBreakpointCss)->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
