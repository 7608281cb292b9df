// A host page that shows a large page through an embedded page object: the
// host page's generation must grow linearly with the shown page's objects
// (each object is lent, shifted and given back once per call).
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "document/WebEmbeddedPage.h"
#include "objects/TessaraObject.h"
#include "output/EmbeddedPageOutput.h"
#include "output/HtmlGenerator.h"

#include <benchmark/benchmark.h>

namespace
{
class Box : public CTessaraObject
{
public:
    Box() : CTessaraObject(wxRect(0, 0, 100, 20)) {}
    wxString GetTypeName() override { return wxS("Box"); }
    wxString GetHTML(bool, bool) override { return wxS("<p>") + m_name + wxS("</p>"); }
    wxString GetCSS() override { return wxS("#") + m_name + wxS("{}"); }
};

void BM_GenerateHostOfEmbeddedPage(benchmark::State& state)
{
    RegisterEmbeddedPageOutput();
    const int count = static_cast<int>(state.range(0));
    CTessaraDoc document;
    CTessaraPageItem* shown = document.FindPageById(document.AddPage(wxS("shown")));
    CTessaraPageItem* host = document.FindPageById(document.AddPage(wxS("host")));
    for (int i = 0; i < count; ++i)
        document.AddObjectToPage(shown, new Box(), false);
    auto* embedded = new CWebEmbeddedPage(wxRect(0, 0, 100, 100));
    embedded->m_page = CTessaraDoc::MakePageLink(shown->m_pageId);
    document.AddObjectToPage(host, embedded, false);
    for (auto _ : state)
    {
        CHtmlGenerator generator;
        generator.m_document = &document;
        benchmark::DoNotOptimize(generator.GeneratePage(host, host->m_page.m_objects, wxString()));
    }
    state.SetItemsProcessed(int64_t(count) * state.iterations());
}
} // namespace

BENCHMARK(BM_GenerateHostOfEmbeddedPage)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
