// Objects added to a page one by one, as an import or a paste of many
// objects does, and looked up by id afterwards: each step must take the same
// time however many objects the page already holds.
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "document/WebEmbeddedPage.h"
#include "objects/TessaraObject.h"

#include <benchmark/benchmark.h>

namespace
{
class TextLike : public CTessaraObject
{
public:
    TextLike() : CTessaraObject(wxRect(0, 0, 100, 20)) {}
    wxString GetTypeName() override { return wxS("Text"); }
};

// A site of two pages; the second shows the first through an embedded page,
// so every insertion is passed on and the names of both pages count.
struct BenchSite
{
    BenchSite()
    {
        page = document.FindPageById(document.AddPage(wxS("index")));
        CTessaraPageItem* other = document.FindPageById(document.AddPage(wxS("other")));
        auto* embedded = new CWebEmbeddedPage(wxRect(0, 0, 100, 100));
        embedded->m_page = CTessaraDoc::MakePageLink(page->m_pageId);
        document.AddObjectToPage(other, embedded, false);
    }
    CTessaraDoc document;
    CTessaraPageItem* page = nullptr;
};

void BM_AddObjectsToPage(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        state.PauseTiming();
        BenchSite site;
        state.ResumeTiming();
        for (int i = 0; i < count; ++i)
            site.document.AddObjectToPage(site.page, new TextLike(), false);
        benchmark::DoNotOptimize(site.page->m_page.m_objects.GetCount());
        state.PauseTiming();
        site.document.DeleteContents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(count) * state.iterations());
}

void BM_FindObjectById(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    BenchSite site;
    for (int i = 0; i < count; ++i)
        site.document.AddObjectToPage(site.page, new TextLike(), false);
    for (auto _ : state)
        for (int id = 0; id < count; ++id)
            benchmark::DoNotOptimize(site.document.FindObjectById(site.page, id));
    state.SetItemsProcessed(int64_t(count) * state.iterations());
}
} // namespace

BENCHMARK(BM_AddObjectsToPage)->Arg(1000)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindObjectById)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
