// The page generator over a whole site: pages of 20 objects each (text and
// one of each of the other object kinds in turn) written into a folder
// through the site walk; and building such a site. The time per page must
// not grow with the number of pages; the counter "per_page" gives it.
#include "core/SafeFileWriter.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "objects/TessaraObject.h"
#include "objects/content/WebBadge.h"
#include "objects/content/WebHtml.h"
#include "objects/forms/WebButton.h"
#include "objects/forms/WebCombobox.h"
#include "objects/forms/WebEditbox.h"
#include "objects/forms/WebForm.h"
#include "objects/forms/WebTextArea.h"
#include "objects/galleries/WebCarousel.h"
#include "objects/galleries/WebSlideShow.h"
#include "objects/images/WebImage.h"
#include "objects/layout/WebFlexBoxContainer.h"
#include "objects/layout/WebLayer.h"
#include "objects/layout/WebLayoutGrid.h"
#include "objects/media/WebInlineFrame.h"
#include "objects/menus/WebCssMenu.h"
#include "objects/shapes/WebShape.h"
#include "objects/text/WebText.h"
#include "output/HtmlGenerator.h"
#include "output/SiteGenerationScope.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/filename.h>

#include <functional>
#include <vector>

namespace
{

// A text block with known output: the object kinds above still write little
// of their own, so the text carries the weight of a real page's content.
class TextBlock : public CTessaraObject
{
public:
    explicit TextBlock(const wxRect& rect) : CTessaraObject(rect) {}
    wxString GetHTML(bool, bool) override
    {
        return wxS("<h2>Section ") + m_name + wxS("</h2>\r\n<p>Some text of the paragraph ") + m_name +
               wxS(", long enough to look like a page's text, with <a href=\"index.html\">a link</a>.</p>");
    }
    wxString GetCSS() override { return wxS("#ts_") + m_name + wxS(" h2 { margin: 0; color: #333; }\r\n"); }
};

using Maker = std::function<CTessaraObject*(const wxRect&)>;

const std::vector<Maker>& OtherKinds()
{
    static const std::vector<Maker> kinds = {
        [](const wxRect& r) -> CTessaraObject* { return new CWebText(r); },
        [](const wxRect& r) -> CTessaraObject* { return new CWebImage(r); },
        [](const wxRect& r) -> CTessaraObject* { return new CWebButton(r, CWebButton::KindPushButton); },
        [](const wxRect& r) -> CTessaraObject* { return new CWebEditbox(r); },
        [](const wxRect& r) -> CTessaraObject* { return new CWebTextArea(r); },
        [](const wxRect& r) -> CTessaraObject* { return new CWebCombobox(r); },
        [](const wxRect& r) -> CTessaraObject* { return new CWebShape(r); },
        [](const wxRect& r) -> CTessaraObject* { return new CWebHtml(r); },
        [](const wxRect& r) -> CTessaraObject* { return new CWebBadge(r); },
        [](const wxRect& r) -> CTessaraObject* { return new CWebCssMenu(r); },
        [](const wxRect& r) -> CTessaraObject* { return new CWebInlineFrame(r); },
        [](const wxRect& r) -> CTessaraObject* { return new CWebLayer(r); },
        [](const wxRect& r) -> CTessaraObject* { return new CWebLayoutGrid(r); },
        [](const wxRect& r) -> CTessaraObject* { return new CWebFlexBoxContainer(r); },
        [](const wxRect& r) -> CTessaraObject* { return new CWebSlideShow(r); },
        [](const wxRect& r) -> CTessaraObject* { return new CWebCarousel(r); },
        [](const wxRect& r) -> CTessaraObject* { return new CWebForm(r); },
    };
    return kinds;
}

// Adds the pages (every other one in a folder), each with 20 objects.
void BuildSite(CTessaraDoc& document, int pages)
{
    const int section = document.AddFolder(wxS("section"));
    CTessaraPageItem* sectionItem = document.FindPageById(section);
    size_t kind = 0;
    for (int p = 0; p < pages; ++p)
    {
        // A new item comes last below its parent.
        document.AddPage(wxString::Format(wxS("page%d"), p), p % 2 ? section : -1);
        CTessaraPageItem* item = (p % 2 ? sectionItem->m_children : document.m_pageItems).back();
        item->m_page.m_title = wxString::Format(wxS("Page %d"), p);
        for (int o = 0; o < 20; ++o)
        {
            const wxRect rect(10, o * 60, 600, 50);
            // Every other object is text; the others cycle through the kinds.
            CTessaraObject* object =
                o % 2 == 0 ? new TextBlock(rect) : OtherKinds()[kind++ % OtherKinds().size()](rect);
            document.AddObjectToPage(item, object, false);
            object->m_name = wxString::Format(wxS("o%d_%d"), p, o);
        }
    }
}

struct GeneratorSite
{
    explicit GeneratorSite(int pages)
    {
        folder = wxFileName::CreateTempFileName(wxS("corvela-bench-generator-"));
        wxRemoveFile(folder);
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        CTessaraDoc::NavigationBatch batch(document);
        BuildSite(document, pages);
    }
    ~GeneratorSite() { wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE); }
    CTessaraDoc document;
    wxString folder;
};

void BM_GeneratePages(benchmark::State& state)
{
    const int pages = static_cast<int>(state.range(0));
    GeneratorSite site(pages);
    for (auto _ : state)
    {
        CSiteGenerationScope scope(&site.document);
        for (CTessaraPageItem* item : site.document.m_pageItems)
            benchmark::DoNotOptimize(site.document.GeneratePages(nullptr, item, true, 0, site.folder, false));
    }
    state.SetItemsProcessed(int64_t(pages) * state.iterations());
    // Seconds per page (shown in the time unit of the counter's suffix).
    state.counters["per_page"] =
        benchmark::Counter(double(pages), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The generator's own work without the files: every page's text made as the
// page HTML view makes it (set-up and generation with no output folder).
void BM_GeneratePageTexts(benchmark::State& state)
{
    const int pages = static_cast<int>(state.range(0));
    GeneratorSite site(pages);
    std::vector<CTessaraPageItem*> items;
    for (CTessaraPageItem* item : site.document.GetAllPageItems())
        if (!item->m_folder)
            items.push_back(item);
    size_t characters = 0;
    for (auto _ : state)
    {
        CSiteGenerationScope scope(&site.document);
        for (CTessaraPageItem* item : items)
        {
            CHtmlGenerator generator;
            site.document.SetupPageGenerator(&item->m_page, &generator);
            generator.m_document = &site.document;
            characters += generator.GeneratePage(item, item->m_page.m_objects, wxString()).length();
        }
    }
    benchmark::DoNotOptimize(characters);
    state.SetItemsProcessed(int64_t(pages) * state.iterations());
    state.counters["per_page"] =
        benchmark::Counter(double(pages), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Building a site page by page: the second argument 1 gathers the
// navigation refreshes in one batch, 0 refreshes after every item (as
// single edits do). The time per page must not grow with the number of
// pages when batched.
void BM_BuildSite(benchmark::State& state)
{
    const int pages = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        CTessaraDoc document;
        if (state.range(1))
        {
            CTessaraDoc::NavigationBatch batch(document);
            BuildSite(document, pages);
        }
        else
            BuildSite(document, pages);
        state.PauseTiming();
        document.DeleteContents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(pages) * state.iterations());
    state.counters["per_page"] =
        benchmark::Counter(double(pages), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Writing the generated files alone: 200 files of a page's size (30 KB)
// replaced in one folder, as generated output (argument 0, no syncs) or as a
// save that must reach the disk (argument 1). The counter "per_file" gives
// the time per file.
void BM_WriteGeneratedFiles(benchmark::State& state)
{
    const auto durability =
        state.range(0) ? CSafeFileWriter::Durability::Durable : CSafeFileWriter::Durability::Replaceable;
    wxString folder = wxFileName::CreateTempFileName(wxS("corvela-bench-write-"));
    wxRemoveFile(folder);
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const std::string page(30 * 1024, 'x');
    const int files = 200;
    for (auto _ : state)
    {
        for (int i = 0; i < files; ++i)
        {
            const bool written = CSafeFileWriter::Write(
                folder + wxString::Format(wxS("/page%d.html"), i),
                [&page](wxOutputStream& stream)
                {
                    stream.Write(page.data(), page.size());
                    return stream.IsOk();
                },
                nullptr, durability);
            if (!written)
            {
                state.SkipWithError("a file could not be written");
                break;
            }
        }
    }
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    state.counters["per_file"] =
        benchmark::Counter(double(files), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

// Text objects ask the system for the default font: the benchmark starts the
// GUI toolkit (run it under Xvfb).
wxIMPLEMENT_APP_NO_MAIN(wxApp);

BENCHMARK(BM_WriteGeneratedFiles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BuildSite)->ArgsProduct({{100, 1000, 4000}, {0, 1}})->Unit(benchmark::kMillisecond);
// 250 against 1,000 pages shows whether the time per page stays flat; the
// counter "per_page" follows the CPU time of the generating thread, and the
// runs marked real_time give it by the clock on the wall (file system
// included).
BENCHMARK(BM_GeneratePageTexts)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_GeneratePages)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_GeneratePages)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
