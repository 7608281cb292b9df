// The site walk: a small site of pages in folders written into a scratch
// folder, every page checked by the installed validator (php -l for PHP
// pages), file extensions, excluded pages, per-page failure reporting, the
// default layout during generation and the cache-busting counters.
#include "document/TessaraDoc.h"

#include "document/TessaraPageItem.h"
#include "output/HtmlGenerator.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/output/GenerationTestSite.h"
#include "tests/output/WorkFolderEnvironment.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"

#include <wx/filename.h>

#include <gtest/gtest.h>

namespace
{

using Files = std::vector<CTessaraDoc::GeneratedFile>;

// index (top level), docs/guide, blog/post (PHP).
struct ThreePageSite
{
    ThreePageSite()
    {
        index = site.AddItem(wxS("index"));
        index->m_page.m_title = wxS("Home");
        site.Place(index, new CTestBox(wxRect(10, 10, 200, 40)), wxS("welcome"));
        docs = site.AddItem(wxS("docs"), nullptr, true);
        guide = site.AddItem(wxS("guide"), docs);
        guide->m_page.m_title = wxS("Guide");
        guide->m_page.m_pageLanguage = wxS("en");
        site.Place(guide, new CTestBox(wxRect(0, 0, 300, 100)), wxS("chapter"));
        blog = site.AddItem(wxS("blog"), nullptr, true);
        post = site.AddItem(wxS("post"), blog);
        post->m_page.m_title = wxS("Post");
        post->m_page.m_fileExtension = wxS(".php");
        post->m_page.m_htmlStartOfPage = wxS("<?php $greeting = 'hello'; ?>");
        site.Place(post, new CTestBox(wxRect(5, 5, 50, 50)), wxS("article"));
    }

    bool GenerateAll(const wxString& output, int scope, bool preview, Files* files)
    {
        bool ok = true;
        for (CTessaraPageItem* item : site.document.m_pageItems)
            ok = site.document.GeneratePages(nullptr, item, true, scope, output, preview, files) && ok;
        return ok;
    }

    ObjectTestSite site;
    CTessaraPageItem* index = nullptr;
    CTessaraPageItem* docs = nullptr;
    CTessaraPageItem* guide = nullptr;
    CTessaraPageItem* blog = nullptr;
    CTessaraPageItem* post = nullptr;
};

TEST(GeneratePages, ThreePagesInTwoFoldersAreWrittenAndValid)
{
    ScratchFolder folder;
    ThreePageSite s;
    Files files;
    ASSERT_TRUE(s.GenerateAll(folder.Path(), 0, false, &files));

    ASSERT_EQ(files.size(), 3u);
    for (const CTessaraDoc::GeneratedFile& file : files)
        EXPECT_TRUE(file.ok) << file.path;
    const wxString index = folder.File(wxS("index.html"));
    const wxString guide = folder.File(wxS("docs/guide.html"));
    const wxString post = folder.File(wxS("blog/post.php"));
    for (const wxString& page : {index, guide, post})
    {
        ASSERT_TRUE(wxFileName::FileExists(page)) << page;
        wxString tool, checked = page;
        // The PHP page's HTML is checked as the server sends it: without
        // its PHP blocks.
        if (page == post)
            checked = folder.Write(wxS("post-as-served.html"),
                                   CHtmlGenerator::RemovePhpCode(wxString::FromUTF8(ReadFileText(post))).utf8_string());
        EXPECT_EQ(ValidateHtmlFile(checked, tool), "") << page << " (" << tool << ")";
        RecordProperty("validator", tool.utf8_string());
    }
    EXPECT_EQ(PhpLint(post), "");
    EXPECT_NE(ReadFileText(guide).find("<p>chapter</p>"), std::string::npos);
    EXPECT_NE(ReadFileText(post).find("<?php $greeting = 'hello'; ?>"), std::string::npos);
    // The extension entered as ".php" is kept normalised.
    EXPECT_EQ(s.post->m_page.m_fileExtension, wxS("php"));
}

TEST(GeneratePages, PhpPagePreviewedWithoutPhpIsWrittenAsValidHtml)
{
    WorkFolderEnvironment env;
    const ScratchFolder& folder = env.Scratch();
    ThreePageSite s;
    env.SetSetting(wxS("/"), wxS("PreviewRemovePHP"), true);
    ASSERT_TRUE(s.site.document.GeneratePages(nullptr, s.blog, true, 0, folder.Path(), true));
    const wxString page = folder.File(wxS("blog/post.html"));
    ASSERT_TRUE(wxFileName::FileExists(page));
    EXPECT_FALSE(wxFileName::FileExists(folder.File(wxS("blog/post.php"))));
    EXPECT_EQ(ReadFileText(page).find("<?php"), std::string::npos);
    EXPECT_EQ(s.post->m_page.m_fileExtension, wxS("php"));
    wxString tool;
    EXPECT_EQ(ValidateHtmlFile(page, tool), "") << tool;
}

TEST(GeneratePages, EmptyExtensionBecomesHtml)
{
    ScratchFolder folder;
    ThreePageSite s;
    s.index->m_page.m_fileExtension.clear();
    ASSERT_TRUE(s.site.document.GeneratePages(nullptr, s.index, false, 0, folder.Path(), false));
    EXPECT_TRUE(wxFileName::FileExists(folder.File(wxS("index.html"))));
    EXPECT_EQ(s.index->m_page.m_fileExtension, wxS("html"));
}

TEST(GeneratePages, ExcludedPageIsSkippedButItsSubPagesAreWritten)
{
    ScratchFolder folder;
    ThreePageSite s;
    CTessaraPageItem* child = s.site.AddItem(wxS("child"), s.index);
    s.index->m_page.m_excludeFromPublish = true;
    Files files;
    ASSERT_TRUE(s.site.document.GeneratePages(nullptr, s.index, true, 0, folder.Path(), false, &files));
    EXPECT_FALSE(wxFileName::FileExists(folder.File(wxS("index.html"))));
    EXPECT_TRUE(wxFileName::FileExists(folder.File(wxS("child.html"))));
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].item, child);
}

TEST(GeneratePages, failed_page_is_reported_and_the_others_are_written)
{
    ScratchFolder folder;
    ThreePageSite s;
    // An object whose files cannot be written makes its page fail.
    static_cast<CTestBox*>(s.guide->m_page.GetObject(0))->failFiles = true;
    LogCapture log;
    Files files;
    EXPECT_FALSE(s.GenerateAll(folder.Path(), 0, false, &files));
    ASSERT_EQ(files.size(), 3u);
    for (const CTessaraDoc::GeneratedFile& file : files)
        EXPECT_EQ(file.ok, file.item != s.guide) << file.path;
    EXPECT_TRUE(wxFileName::FileExists(folder.File(wxS("index.html"))));
    EXPECT_TRUE(wxFileName::FileExists(folder.File(wxS("blog/post.php"))));
}

TEST(GeneratePages, page_name_leading_outside_the_output_folder_is_refused)
{
    ScratchFolder folder;
    const wxString output = folder.MakeFolder(wxS("site"));
    ThreePageSite s;
    s.index->m_name = wxS("../escaped");
    LogCapture log;
    Files files;
    EXPECT_FALSE(s.site.document.GeneratePages(nullptr, s.index, false, 0, output, false, &files));
    EXPECT_FALSE(wxFileName::FileExists(folder.File(wxS("escaped.html"))));
    ASSERT_EQ(files.size(), 1u);
    EXPECT_FALSE(files[0].ok);
}

TEST(GeneratePages, ModifiedOnlyScopeWritesChangedPagesAndWalksOn)
{
    ScratchFolder folder;
    ThreePageSite s;
    for (CTessaraPageItem* item : s.site.document.GetAllPageItems())
        item->m_page.SetModified(false);
    s.post->m_page.SetModified(true);
    s.post->m_page.m_publishPending2 = false;
    CTestBox* article = static_cast<CTestBox*>(s.post->m_page.GetObject(0));
    Files files;
    ASSERT_TRUE(s.GenerateAll(folder.Path(), 2, false, &files));
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].item, s.post);
    // Written without its companion files: the pending flag was clear.
    EXPECT_EQ(article->filesWritten, 0);
    EXPECT_FALSE(s.post->m_page.m_publishPending2);
}

TEST(GeneratePages, PageIsWrittenInItsDefaultLayoutAndReturnsToItsBreakpoint)
{
    ScratchFolder folder;
    ThreePageSite s;
    CTessaraPage& page = s.index->m_page;
    CBreakPoint breakpoint;
    breakpoint.m_deviceWidth = 480;
    breakpoint.m_pageWidth = 480;
    page.m_breakpoints.Add(breakpoint);
    page.SelectBreakpoint(0, false, false, false);
    CTessaraObject* welcome = page.GetObject(0);
    welcome->m_rect = wxRect(3, 4, 100, 20);
    ASSERT_TRUE(s.site.document.GeneratePages(nullptr, s.index, false, 0, folder.Path(), false));
    EXPECT_EQ(page.m_activeBreakpoint, 0);
    EXPECT_EQ(welcome->m_rect, wxRect(3, 4, 100, 20));
    const std::string html = ReadFileText(folder.File(wxS("index.html")));
    // With breakpoints the wrapper's inline style becomes a rule of its own.
    EXPECT_NE(html.find("#ts_welcome\r\n{\r\n   position: absolute;\r\n   left: 10px;\r\n   top: 10px;\r\n"
                        "   width: 200px;\r\n   height: 40px;\r\n"),
              std::string::npos);
}

struct CounterCase
{
    int before;
    bool preview;
    bool cacheBusting;
    int after;
};

class CacheBustingCounter : public ::testing::TestWithParam<CounterCase>
{
};

TEST_P(CacheBustingCounter, AdvancesOnPublishRunsOnly)
{
    const CounterCase& c = GetParam();
    ScratchFolder folder;
    ThreePageSite s;
    s.site.document.CacheBusting = c.cacheBusting;
    s.index->m_page.m_styleSheetVersion = c.before;
    ASSERT_TRUE(s.site.document.GeneratePages(nullptr, s.index, false, 0, folder.Path(), c.preview));
    EXPECT_EQ(s.index->m_page.m_styleSheetVersion, c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, CacheBustingCounter,
                         ::testing::Values(CounterCase{65533, false, true, 65534}, CounterCase{65534, false, true, 0},
                                           CounterCase{7, true, true, 7}, CounterCase{7, false, false, 7}));

} // namespace
