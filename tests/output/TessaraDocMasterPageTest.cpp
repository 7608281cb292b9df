// Master pages: the master frame assembled around a content placeholder
// (with and without a wrapper, inside a layout grid, content larger than the
// placeholder), everything restored after the write, the "Master Page"
// merge, and master references that point back at the page.
#include "document/TessaraDoc.h"

#include "document/TessaraPageItem.h"
#include "document/WebContentPlaceHolder.h"
#include "objects/layout/WebLayoutGridPro.h"
#include "output/HtmlGenerator.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/output/GenerationTestSite.h"
#include "tests/support/ScratchFolder.h"

#include <wx/filename.h>

#include <gtest/gtest.h>

namespace
{

struct FrameSite
{
    FrameSite()
    {
        frame = site.AddItem(wxS("frame"));
        header = site.Place(frame, new CTestBox(wxRect(0, 0, 800, 40)), wxS("header"));
        placeholder = site.Place(frame, new CWebContentPlaceHolder(wxRect(100, 50, 400, 300)), wxS("content"));
        placeholder->m_style.BackgroundMode[0] = 2; // transparent
        side = site.Place(frame, new CTestBox(wxRect(520, 60, 100, 100)), wxS("side"));
        footer = site.Place(frame, new CTestBox(wxRect(100, 400, 400, 30)), wxS("footer"));
        page = site.AddItem(wxS("page"));
        text = site.Place(page, new CTestBox(wxRect(10, 20, 200, 100)), wxS("text"));
        page->m_page.m_enableMasterPage = true;
        page->m_page.m_masterPage = CTessaraDoc::MakePageLink(frame->m_pageId);
        page->m_page.m_masterPageType = 0;
    }

    // Writes the page through the site walk; the page's text.
    std::string Write(const ScratchFolder& folder)
    {
        EXPECT_TRUE(site.document.GeneratePages(nullptr, page, false, 0, folder.Path(), false));
        return ReadFileText(folder.File(wxS("page.html")));
    }

    ObjectTestSite site;
    CTessaraPageItem* frame = nullptr;
    CTessaraPageItem* page = nullptr;
    CTestBox* header = nullptr;
    CWebContentPlaceHolder* placeholder = nullptr;
    CTestBox* side = nullptr;
    CTestBox* footer = nullptr;
    CTestBox* text = nullptr;
};

bool Has(const std::string& html, const std::string& part)
{
    return html.find(part) != std::string::npos;
}

TEST(MasterFrame, PlainPlaceholderPutsContentAtItsPositionWithoutWrapper)
{
    ScratchFolder folder;
    FrameSite s;
    const std::string html = s.Write(folder);
    EXPECT_TRUE(Has(html, "<p>header</p>"));
    EXPECT_TRUE(Has(html, "id=\"ts_text\" style=\"position:absolute;left:110px;top:70px;"));
    EXPECT_FALSE(Has(html, "<div id=\"content\""));
    wxString tool;
    EXPECT_EQ(ValidateHtmlFile(folder.File(wxS("page.html")), tool), "") << tool;
}

TEST(MasterFrame, BorderedPlaceholderWrapsContentAtItsOwnPositions)
{
    ScratchFolder folder;
    FrameSite s;
    s.placeholder->m_borderWidth = 2;
    s.placeholder->m_borderStyle = 3;
    s.placeholder->m_style.BorderColor[0] = wxColour(255, 0, 0);
    const std::string html = s.Write(folder);
    const size_t open = html.find("<div id=\"content\" style=\"position:absolute;left:100px;top:50px;"
                                  "width:396px;height:296px;border-style:solid;border-width:2px;"
                                  "border-color:#FF0000;");
    const size_t content = html.find("id=\"ts_text\" style=\"position:absolute;left:10px;top:20px;");
    ASSERT_NE(open, std::string::npos) << html;
    ASSERT_NE(content, std::string::npos);
    EXPECT_LT(open, content);
    EXPECT_LT(content, html.find("</div>", content + 1));
    wxString tool;
    EXPECT_EQ(ValidateHtmlFile(folder.File(wxS("page.html")), tool), "") << tool;
}

TEST(MasterFrame, WiderContentGrowsFrameAndMovesObjectsRightOfIt)
{
    ScratchFolder folder;
    FrameSite s;
    // Content reaching to x 449 overflows the 400 pixels by 49.
    s.text->m_rect = wxRect(0, 0, 450, 100);
    const std::string html = s.Write(folder);
    EXPECT_TRUE(Has(html, "id=\"ts_side\" style=\"position:absolute;left:569px;top:60px;"));
    EXPECT_TRUE(Has(html, "id=\"ts_footer\" style=\"position:absolute;left:100px;top:400px;"));

    s.placeholder->m_overflow = 1; // hidden: nothing moves
    const std::string hidden = s.Write(folder);
    EXPECT_TRUE(Has(hidden, "id=\"ts_side\" style=\"position:absolute;left:520px;top:60px;"));
}

TEST(MasterFrame, NarrowContentIsAlignedRight)
{
    ScratchFolder folder;
    FrameSite s;
    s.placeholder->m_textAlign = 2;
    // Content reaches to x 209; the free width 400 - 209 = 191 moves it.
    const std::string html = s.Write(folder);
    EXPECT_TRUE(Has(html, "id=\"ts_text\" style=\"position:absolute;left:301px;top:70px;"));
}

// A layout grid that writes its floating placeholder child in its place, as
// the grids do with their children.
class CTestGrid : public CWebLayoutGridPro
{
public:
    explicit CTestGrid(const wxRect& rect) : CWebLayoutGridPro(rect) {}
    bool HasWrapper() override { return false; }
    wxString GetHTML(bool, bool) override { return wxS("<div class=\"grid\">$CONTENTPLACEHOLDER_INSERTPOINT$</div>"); }
};

TEST(MasterFrame, PlaceholderInLayoutGridMovesContentToItsInsertPoint)
{
    ScratchFolder folder;
    FrameSite s;
    CTestGrid* grid = s.site.Place(s.frame, new CTestGrid(wxRect(0, 50, 800, 300)), wxS("grid"));
    s.placeholder->m_containerId = grid->m_id;
    const std::string html = s.Write(folder);
    EXPECT_FALSE(Has(html, "$CONTENTPLACEHOLDER_"));
    // The wrapper with the content now stands inside the grid.
    const size_t gridAt = html.find("<div class=\"grid\"><div id=\"content\" style=\"position:absolute;");
    ASSERT_NE(gridAt, std::string::npos) << html;
    const size_t textAt = html.find("<p>text</p>");
    ASSERT_NE(textAt, std::string::npos);
    EXPECT_GT(textAt, gridAt);
    EXPECT_EQ(textAt, html.rfind("<p>text</p>"));
    // The content keeps the placeholder's offset.
    EXPECT_TRUE(Has(html, "id=\"ts_text\" style=\"position:absolute;left:110px;top:70px;"));
    wxString tool;
    EXPECT_EQ(ValidateHtmlFile(folder.File(wxS("page.html")), tool), "") << tool;
}

TEST(MasterFrame, EverythingIsRestoredAfterTheWrite)
{
    ScratchFolder folder;
    FrameSite s;
    s.text->m_rect = wxRect(0, 0, 450, 500);
    const int headerId = s.header->m_id;
    const int textId = s.text->m_id;
    s.Write(folder);
    EXPECT_EQ(s.header->m_id, headerId);
    EXPECT_EQ(s.header->m_pageItem, s.frame);
    EXPECT_EQ(s.side->m_rect, wxRect(520, 60, 100, 100));
    EXPECT_EQ(s.footer->m_rect, wxRect(100, 400, 400, 30));
    EXPECT_EQ(s.text->m_rect, wxRect(0, 0, 450, 500));
    EXPECT_EQ(s.text->m_id, textId);
    EXPECT_EQ(s.site.document.m_currentPageItem, nullptr);
    EXPECT_EQ(s.site.document.FindObjectById(s.frame, headerId), s.header);
}

// Looks up a master object by its raised id while it is written, as objects
// that refer to master objects do.
class CLookupBox : public CTestBox
{
public:
    explicit CLookupBox(int masterId) : CTestBox(wxRect(0, 0, 10, 10)), m_masterId(masterId) {}
    wxString GetHTML(bool, bool) override
    {
        CTessaraPageItem* frame = m_document->m_currentPageItem;
        CTessaraObject* found =
            frame ? m_document->FindObjectById(frame, m_masterId + CTessaraDoc::MasterFrameIdOffset) : nullptr;
        return wxS("<p>found ") + (found ? found->m_name : wxString(wxS("nothing"))) + wxS("</p>");
    }

private:
    int m_masterId;
};

TEST(MasterFrame, ContentFindsMasterObjectsByRaisedIds)
{
    ScratchFolder folder;
    FrameSite s;
    s.site.Place(s.page, new CLookupBox(s.side->m_id), wxS("lookup"));
    // The frame's id index exists already, as after any edit of the frame.
    ASSERT_EQ(s.site.document.FindObjectById(s.frame, s.side->m_id), s.side);
    EXPECT_TRUE(Has(s.Write(folder), "<p>found side</p>"));
}

TEST(MasterFrame, FrameWithoutPlaceholderLeavesThePageOnItsOwn)
{
    ScratchFolder folder;
    FrameSite s;
    s.site.document.RemoveObjectFromPage(s.frame, s.placeholder);
    delete s.placeholder;
    const std::string html = s.Write(folder);
    EXPECT_FALSE(Has(html, "<p>header</p>"));
    EXPECT_TRUE(Has(html, "id=\"ts_text\" style=\"position:absolute;left:10px;top:20px;"));
}

TEST(MasterFrame, DisabledMasterPageIsNotApplied)
{
    ScratchFolder folder;
    FrameSite s;
    s.page->m_page.m_enableMasterPage = false;
    EXPECT_FALSE(Has(s.Write(folder), "<p>header</p>"));
}

TEST(MasterPage, MergeTakesMasterLookUnlessTransparent)
{
    FrameSite s;
    s.page->m_page.m_masterPageType = 1;
    s.page->m_page.m_author = wxS("page author");
    s.page->m_page.m_description = wxS("page.");
    s.frame->m_page.m_author = wxS("master author");
    s.frame->m_page.m_description = wxS("master.");
    s.frame->m_page.m_linkColor = wxColour(1, 2, 3);
    s.frame->m_page.m_class = wxS("frameClass");

    CHtmlGenerator generator;
    s.site.document.SetupPageGenerator(&s.page->m_page, &generator);
    EXPECT_FALSE(s.site.document.ApplyMasterPage(s.page, &generator, wxS("/nowhere/page.html"), 0));
    EXPECT_EQ(generator.m_author, wxS("master author"));
    EXPECT_EQ(generator.m_description, wxS("page.master."));
    EXPECT_EQ(generator.m_linkColor, wxColour(1, 2, 3));
    EXPECT_EQ(generator.m_bodyClass, wxS("frameClass"));

    s.frame->m_page.m_style.BackgroundMode[0] = 3;
    CHtmlGenerator transparent;
    s.site.document.SetupPageGenerator(&s.page->m_page, &transparent);
    s.site.document.ApplyMasterPage(s.page, &transparent, wxS("/nowhere/page.html"), 0);
    EXPECT_EQ(transparent.m_linkColor, s.page->m_page.m_linkColor);
    EXPECT_EQ(transparent.m_bodyClass, wxString());
}

// A walk that followed master references would not come back (the test
// runner's time limit ends it).
bool GenerateSite(FrameSite& s, const ScratchFolder& folder)
{
    bool ok = true;
    for (CTessaraPageItem* item : s.site.document.m_pageItems)
        ok = s.site.document.GeneratePages(nullptr, item, true, 0, folder.Path(), false) && ok;
    return ok;
}

TEST(MasterFrame, master_page_naming_itself_is_written_alone)
{
    for (int type : {0, 1})
    {
        ScratchFolder folder;
        FrameSite s;
        s.frame->m_page.m_enableMasterPage = true;
        s.frame->m_page.m_masterPage = CTessaraDoc::MakePageLink(s.frame->m_pageId);
        s.frame->m_page.m_masterPageType = type;
        ASSERT_TRUE(GenerateSite(s, folder)) << type;
        const std::string frame = ReadFileText(folder.File(wxS("frame.html")));
        EXPECT_NE(frame.find("<p>header</p>"), std::string::npos);
        EXPECT_EQ(frame.find("<p>header</p>"), frame.rfind("<p>header</p>")) << "written once";
    }
}

TEST(MasterFrame, master_pages_naming_each_other_do_not_recurse)
{
    for (int type : {0, 1})
    {
        ScratchFolder folder;
        FrameSite s;
        s.frame->m_page.m_enableMasterPage = true;
        s.frame->m_page.m_masterPage = CTessaraDoc::MakePageLink(s.page->m_pageId);
        s.frame->m_page.m_masterPageType = type;
        s.page->m_page.m_masterPageType = type;
        ASSERT_TRUE(GenerateSite(s, folder)) << type;
        EXPECT_TRUE(wxFileName::FileExists(folder.File(wxS("frame.html"))));
        EXPECT_TRUE(wxFileName::FileExists(folder.File(wxS("page.html"))));
        const std::string page = ReadFileText(folder.File(wxS("page.html")));
        EXPECT_EQ(page.find("<p>text</p>"), page.rfind("<p>text</p>")) << "content written once";
    }
}

} // namespace
