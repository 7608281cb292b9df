// Importing a web page into a new page of the main frame's site: the page is
// added and shown whatever the outcome, and failures are told.
#include "app/ImportHtml.h"
#include "app/MainFrame.h"
#include "app/TessaraApp.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "editor/TessaraView.h"
#include "site/manager/SiteManagerDlg.h"

#include "tests/support/ScopedHome.h"

#include <gtest/gtest.h>

#include <wx/docview.h>
#include <wx/ffile.h>
#include <wx/treectrl.h>

namespace
{
struct ImportHtmlFixture : testing::Test
{
    void SetUp() override
    {
        manager = new wxDocManager();
        CTessaraApp::RegisterDocumentTemplate(manager);
        frame = new CMainFrame(manager);
        manager->CreateDocument(wxString(), wxDOC_NEW);
        document = frame->GetViewDocument();
        ASSERT_NE(document, nullptr);
    }
    void TearDown() override
    {
        document->Modify(false);
        manager->CloseDocuments(true);
        frame->Destroy();
        wxTheApp->ProcessIdle();
        delete manager;
    }
    wxString Write(const char* name, const char* html)
    {
        const wxString path = folder.File(name);
        wxFFile(path, "w").Write(wxString::FromUTF8(html));
        return path;
    }
    bool Import(const wxString& source)
    {
        return ImportHtml(frame, source, true, [this](const wxString& message) { reports.Add(message); });
    }
    CTessaraPageItem* Current() const { return frame->GetView()->GetPageItem(); }
    wxString SelectedName() const
    {
        wxTreeCtrl* tree = frame->m_siteManager->GetTree();
        return tree->GetSelection().IsOk() ? tree->GetItemText(tree->GetSelection()) : wxString();
    }

    ScopedHome home;
    ScratchFolder folder;
    wxDocManager* manager = nullptr;
    CMainFrame* frame = nullptr;
    CTessaraDoc* document = nullptr;
    wxArrayString reports;
};
} // namespace

TEST_F(ImportHtmlFixture, imported_file_becomes_the_shown_page)
{
    const wxString path =
        Write("about.html", "<html><head><title>About</title></head><body><p>Hello from a page</p></body></html>");
    EXPECT_TRUE(Import(path));
    EXPECT_TRUE(reports.empty()) << (reports.empty() ? "" : reports[0].utf8_string());
    CTessaraPageItem* page = Current();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_name, "page1");
    EXPECT_GT(page->m_page.GetObjectCount(), 0u);
    EXPECT_EQ(SelectedName(), "page1");
    EXPECT_TRUE(document->IsModified());
}

TEST_F(ImportHtmlFixture, failed_imports_keep_a_new_shown_page_and_tell_why)
{
    struct Case
    {
        wxString source;
        const char* message;
        const char* page;
    };
    const Case cases[] = {
        {folder.File("missing.html"), "Failed to open the specified file.", "page1"},
        {Write("empty.html", "<html><body></body></html>"),
         "We're sorry, the parser does not understand the HTML of this page.", "page2"},
    };
    for (const Case& c : cases)
    {
        reports.clear();
        EXPECT_FALSE(Import(c.source));
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0], c.message);
        ASSERT_NE(Current(), nullptr);
        EXPECT_EQ(Current()->m_name, c.page);
        EXPECT_EQ(SelectedName(), c.page);
        EXPECT_NE(document->FindPageByName(c.page), nullptr);
    }
}
