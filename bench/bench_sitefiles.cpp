// The site-wide files of a large site: the search index (from the pages'
// keywords) and sitemap.xml, written for sites of growing size. The time
// per page must stay the same however many pages the site has.
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"

#include <benchmark/benchmark.h>
#include <wx/filename.h>
#include <wx/log.h>

namespace
{
// Folders of 50 pages each, every page with a title, keywords and a
// description.
struct BenchSite
{
    explicit BenchSite(int pages)
    {
        document.GenerateSearchIndex = true;
        document.SearchIndexSource = 0;
        document.GenerateSitemap = true;
        document.SiteUrl = wxS("https://www.example.com");
        CTessaraPageItem* folder = nullptr;
        for (int i = 0; i < pages; ++i)
        {
            if (i % 50 == 0)
            {
                folder = new CTessaraPageItem();
                folder->m_name = wxString::Format(wxS("folder%d"), i / 50);
                folder->m_folder = true;
                document.m_pageItems.push_back(folder);
            }
            auto* item = new CTessaraPageItem();
            item->m_name = wxString::Format(wxS("page%d"), i);
            item->m_page.m_title = wxString::Format(wxS("Page \"%d\" </script>"), i);
            item->m_page.m_keywords = wxS("bread, cake, pastry, flour, oven, morning, bakery, fresh");
            item->m_page.m_description = wxS("Fresh bread every morning.");
            item->m_page.m_dateModified = wxDateTime(1, wxDateTime::Jan, 2026);
            folder->m_children.push_back(item);
        }
        folder_ = wxFileName::CreateTempFileName(wxS("corvela-bench-"));
        wxRemoveFile(folder_);
        wxMkdir(folder_);
    }
    ~BenchSite()
    {
        wxLogNull quiet;
        wxRemoveFile(folder_ + wxS("/searchindex.js"));
        wxRemoveFile(folder_ + wxS("/sitemap.xml"));
        wxRmdir(folder_);
    }
    CTessaraDoc document;
    wxString folder_;
};

void BM_SearchIndex(benchmark::State& state)
{
    BenchSite site(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(site.document.WriteSearchIndex(site.folder_));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SearchIndex)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Sitemap(benchmark::State& state)
{
    BenchSite site(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(site.document.WriteSitemap(site.folder_));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Sitemap)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
} // namespace
