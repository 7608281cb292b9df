// Site generation: every page of a site written through the site walk. The
// time per page must stay the same however many pages the site has.
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "objects/TessaraObject.h"
#include "output/HtmlGenerator.h"
#include "output/SiteGenerationScope.h"

#include <benchmark/benchmark.h>
#include <wx/filename.h>

namespace
{
class Paragraph : public CTessaraObject
{
public:
    explicit Paragraph(const wxRect& rect) : CTessaraObject(rect) {}
    wxString GetHTML(bool, bool) override { return wxS("<p>Some text of the paragraph ") + m_name + wxS("</p>"); }
    wxString GetCSS() override { return wxS("#") + m_name + wxS(" { color: #333; }\r\n"); }
};

struct BenchSite
{
    explicit BenchSite(int pages)
    {
        folder = wxFileName::CreateTempFileName(wxS("corvela-bench-"));
        wxRemoveFile(folder);
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        const int section = document.AddFolder(wxS("section"));
        for (int p = 0; p < pages; ++p)
        {
            CTessaraPageItem* item =
                document.FindPageById(document.AddPage(wxString::Format(wxS("page%d"), p), p % 2 ? section : -1));
            for (int o = 0; o < 40; ++o)
                document.AddObjectToPage(item, new Paragraph(wxRect(10, o * 30, 400, 25)), false);
        }
    }
    ~BenchSite() { wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE); }
    CTessaraDoc document;
    wxString folder;
};

void BM_GenerateSite(benchmark::State& state)
{
    const int pages = static_cast<int>(state.range(0));
    BenchSite site(pages);
    for (auto _ : state)
    {
        for (CTessaraPageItem* item : site.document.m_pageItems)
            benchmark::DoNotOptimize(site.document.GeneratePages(nullptr, item, true, 0, site.folder, false));
    }
    state.SetItemsProcessed(int64_t(pages) * state.iterations());
}

// With the single global style sheet every page's set-up asks about the
// whole site; one scope around the walk keeps those answers.
void BM_GenerateSiteGlobalStyleSheet(benchmark::State& state)
{
    const int pages = static_cast<int>(state.range(0));
    BenchSite site(pages);
    site.document.ExternalGlobalStyleSheet = true;
    for (auto _ : state)
    {
        CSiteGenerationScope scope(&site.document);
        for (CTessaraPageItem* item : site.document.m_pageItems)
            benchmark::DoNotOptimize(site.document.GeneratePages(nullptr, item, true, 0, site.folder, false));
    }
    state.SetItemsProcessed(int64_t(pages) * state.iterations());
}

} // namespace

BENCHMARK(BM_GenerateSiteGlobalStyleSheet)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenerateSite)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);
