// A page that embeds another: the generated host page holds the shown page's
// objects, placed by the embedded object, and the shown objects are the
// shown page's own again afterwards.
#include "output/EmbeddedPageOutput.h"

#include "document/WebContentPlaceHolder.h"
#include "document/WebEmbeddedPage.h"
#include "objects/layout/WebLayoutGridPro.h"
#include "output/HtmlGenerator.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/output/GenerationTestSite.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace
{

struct HostSite
{
    HostSite()
    {
        RegisterEmbeddedPageOutput();
        shown = site.AddItem(wxS("shown"));
        host = site.AddItem(wxS("host"));
        box = site.Place(shown, new CTestBox(wxRect(10, 10, 80, 20)), wxS("ShownBox"));
        site.Place(host, new CTestBox(wxRect(0, 0, 50, 20)), wxS("HostBox"));
        embedded = site.Place(host, new CWebEmbeddedPage(wxRect(100, 40, 10, 10)), wxS("Embed"));
        embedded->m_page = CTessaraDoc::MakePageLink(shown->m_pageId);
    }

    wxString Generate()
    {
        CHtmlGenerator generator;
        generator.m_document = &site.document;
        return generator.GeneratePage(host, host->m_page.m_objects, wxString());
    }

    ObjectTestSite site;
    CTessaraPageItem* shown = nullptr;
    CTessaraPageItem* host = nullptr;
    CTestBox* box = nullptr;
    CWebEmbeddedPage* embedded = nullptr;
};

} // namespace

TEST(EmbeddedPageOutput, HostPageHoldsTheShownObjectsAndTheyAreGivenBack)
{
    HostSite s;
    const int id = s.box->m_id;
    const wxString page = s.Generate();
    EXPECT_TRUE(page.Contains(wxS("<p>HostBox</p>")));
    EXPECT_TRUE(page.Contains(wxS("<p>ShownBox</p>")));
    EXPECT_TRUE(page.Contains(wxS("#ShownBox { color: red; }")));
    EXPECT_TRUE(page.Contains(wxS("<!-- head ShownBox -->")));
    // As a layer the shown objects sit inside the embedded object's element.
    EXPECT_TRUE(page.Contains(wxS("id=\"ts_Embed\"")));
    EXPECT_TRUE(page.Contains(wxS("id=\"ts_ShownBox\" style=\"position:absolute;left:10px;top:10px;")));
    EXPECT_EQ(s.box->m_id, id);
    EXPECT_EQ(s.box->m_pageItem, s.shown);
    EXPECT_EQ(s.box->m_outputShift, wxPoint(0, 0));
    EXPECT_EQ(s.box->m_outputObjects, nullptr);
    EXPECT_EQ(s.site.document.m_currentPageItem, nullptr);
}

TEST(EmbeddedPageOutput, WithoutLayerTheShownObjectsArePlacedOnTheHostPage)
{
    HostSite s;
    s.embedded->m_isLayer = false;
    const wxString page = s.Generate();
    EXPECT_TRUE(page.Contains(wxS("id=\"ts_ShownBox\" style=\"position:absolute;left:110px;top:50px;")));
    EXPECT_FALSE(page.Contains(wxS("id=\"ts_Embed\"")));
}

TEST(EmbeddedPageOutput, FilesOfShownObjectsAreWrittenAndTheirFailureReported)
{
    HostSite s;
    ScratchFolder folder;
    s.box->failFiles = true;
    CHtmlGenerator generator;
    generator.m_document = &s.site.document;
    generator.GeneratePage(s.host, s.host->m_page.m_objects, folder.Path());
    EXPECT_EQ(s.box->filesWritten, 1);
    EXPECT_FALSE(generator.m_errors.empty());
}

TEST(EmbeddedPageOutput, no_placeholder_token_reaches_a_written_page)
{
    HostSite s;
    CWebLayoutGridPro* grid = s.site.Place(s.shown, new CWebLayoutGridPro(wxRect(0, 0, 300, 100)), wxS("Grid"));
    CWebContentPlaceHolder* placeholder =
        s.site.Place(s.shown, new CWebContentPlaceHolder(wxRect(0, 0, 100, 50)), wxS("Content"), grid->m_id);
    placeholder->m_overflow = CWebContentPlaceHolder::OverflowFloating;
    ScratchFolder folder;
    const wxString path = folder.Path() + wxS("/host.html");
    CHtmlGenerator generator;
    generator.m_document = &s.site.document;
    ASSERT_TRUE(generator.WritePage(s.host, s.host->m_page.m_objects, path, 0, false));
    EXPECT_EQ(ReadFileText(path).find("$CONTENTPLACEHOLDER_"), std::string::npos);
}
