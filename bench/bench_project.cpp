// Saving and loading a project of N pages with 50 objects each (N = 125 to
// 1,000), against copying the same file with cp. Saving goes through the
// safe writer (temporary file, fsync, rename), loading through the buffered
// file stream that opening a project uses.
#include "core/SafeFileWriter.h"
#include "document/DocumentServices.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "document/TessaraPageItem.h"
#include "objects/shapes/WebShape.h"
#include "objects/text/WebText.h"

#include <benchmark/benchmark.h>
#include <wx/filename.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include <map>
#include <memory>

namespace
{
constexpr int ObjectsPerPage = 50;

// Reads a project file as opening one does, without the busy cursor and the
// panes.
struct OpeningDoc : public CTessaraDoc
{
    using CTessaraDoc::DoOpenDocument;
};

// A scratch folder for the bench's project files, removed when the bench
// ends.
struct BenchScratch
{
    BenchScratch()
    {
        path = wxFileName::CreateTempFileName("corvela-bench-");
        wxRemoveFile(path);
        wxFileName::Mkdir(path, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
    ~BenchScratch() { wxFileName::Rmdir(path, wxPATH_RMDIR_RECURSIVE); }
    wxString path;
};

wxString BenchFolder()
{
    static BenchScratch scratch;
    return scratch.path;
}

// One site per page count, built once.
CTessaraDoc& Site(int pages)
{
    static std::map<int, std::unique_ptr<CTessaraDoc>> sites;
    std::unique_ptr<CTessaraDoc>& site = sites[pages];
    if (!site)
    {
        site = std::make_unique<CTessaraDoc>();
        site->m_projectPath = BenchFolder() + wxString::Format("/site%d.cvl", pages);
        CTessaraPageItem* folder = nullptr;
        for (int p = 0; p < pages; ++p)
        {
            auto* item = new CTessaraPageItem;
            item->m_name = wxString::Format("page%d", p);
            item->m_pageId = p + 1;
            item->m_page.m_document = site.get();
            item->m_page.m_pageItem = item;
            item->m_page.m_title = wxString::Format("Page %d of the bench site", p);
            // Every tenth page starts a folder that holds the next nine.
            if (p % 10 == 0)
            {
                item->m_folder = true;
                site->m_pageItems.push_back(item);
                folder = item;
            }
            else
                folder->m_children.push_back(item);
            for (int o = 0; o < ObjectsPerPage; ++o)
            {
                const wxRect rect(10 + o, 20 * o, 200, 18);
                CTessaraObject* object = o % 2 == 0 ? static_cast<CTessaraObject*>(new CWebText(rect))
                                                    : static_cast<CTessaraObject*>(new CWebShape(rect));
                site->AddObjectToPage(item, object, false);
            }
        }
    }
    return *site;
}

void Save(CTessaraDoc& site, const wxString& path)
{
    if (!site.WriteProjectCopy(path))
        std::abort();
}

void BM_SaveProject(benchmark::State& state)
{
    CTessaraDoc& site = Site(int(state.range(0)));
    const wxString path = site.m_projectPath;
    for (auto _ : state)
        Save(site, path);
    state.SetBytesProcessed(int64_t(wxFileName::GetSize(path).GetValue()) * state.iterations());
    state.counters["objects"] = double(state.range(0) * ObjectsPerPage);
}

void BM_LoadProject(benchmark::State& state)
{
    CTessaraDoc& site = Site(int(state.range(0)));
    const wxString path = site.m_projectPath;
    Save(site, path);
    for (auto _ : state)
    {
        // Destroying the loaded site is not part of loading it.
        auto document = std::make_unique<OpeningDoc>();
        document->m_projectPath = path;
        if (!document->DoOpenDocument(path))
            std::abort();
        if (document->m_pageItems.size() != site.m_pageItems.size())
            std::abort();
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(wxFileName::GetSize(path).GetValue()) * state.iterations());
}

// The reference: cp of the same project file (started as an argument
// vector, so the process start is included; see the report for the plain
// figure).
void BM_CopyWithCp(benchmark::State& state)
{
    CTessaraDoc& site = Site(int(state.range(0)));
    const wxString path = site.m_projectPath;
    Save(site, path);
    const wxString copy = path + ".copy";
    for (auto _ : state)
    {
        const wchar_t* argv[] = {L"/bin/cp", path.wc_str(), copy.wc_str(), nullptr};
        if (wxExecute(argv, wxEXEC_SYNC) != 0)
            std::abort();
    }
    state.SetBytesProcessed(int64_t(wxFileName::GetSize(path).GetValue()) * state.iterations());
}
} // namespace

BENCHMARK(BM_SaveProject)->Arg(125)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadProject)->Arg(125)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);
// The same through the OptimizedStorage setting: the file stream is read
// into memory first.
void BM_LoadProjectOptimized(benchmark::State& state)
{
    CTessaraDoc& site = Site(int(state.range(0)));
    const wxString path = site.m_projectPath;
    Save(site, path);
    CDocumentServices::Get().OptimizedStorage = true;
    for (auto _ : state)
    {
        auto document = std::make_unique<CTessaraDoc>();
        document->m_projectPath = path;
        wxFileInputStream file(path);
        document->LoadObject(file);
        if (document->m_pageItems.size() != site.m_pageItems.size())
            std::abort();
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
    CDocumentServices::Get().OptimizedStorage = false;
}
BENCHMARK(BM_LoadProjectOptimized)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyWithCp)->Arg(1000)->Unit(benchmark::kMillisecond);
