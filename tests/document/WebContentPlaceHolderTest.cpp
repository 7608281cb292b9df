// The content placeholder of master frames: defaults, drawing, the insert
// token, the breakpoint size rule, its record and copying.
#include "document/WebContentPlaceHolder.h"
#include "../objects/ObjectTestSite.h"
#include "PageRecordSupport.h"
#include "objects/layout/WebFlexGrid.h"
#include "objects/layout/WebLayoutGridPro.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

namespace
{

wxImage DrawObject(CTessaraObject& object, const wxSize& size)
{
    wxBitmap bitmap(size.x, size.y, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        object.Draw(dc);
    }
    return bitmap.ConvertToImage();
}

wxColour PixelAt(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// The box around the pixels that are darker than the background.
wxRect DarkArea(const wxImage& image)
{
    int left = image.GetWidth(), top = image.GetHeight(), right = -1, bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) < 128 && image.GetGreen(x, y) < 128 && image.GetBlue(x, y) < 128)
            {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? wxRect() : wxRect(left, top, right - left + 1, bottom - top + 1);
}

} // namespace

TEST(WebContentPlaceHolder, StartsAsASolidWhiteExpandingBoxWithoutBorder)
{
    CWebContentPlaceHolder placeholder(wxRect(0, 0, 100, 100));
    EXPECT_EQ(placeholder.m_overflow, CWebContentPlaceHolder::OverflowExpand);
    EXPECT_EQ(placeholder.m_borderWidth, 0);
    EXPECT_EQ(placeholder.m_borderStyle, 3);
    EXPECT_EQ(placeholder.m_style.BackgroundMode[0], 0);
    EXPECT_EQ(placeholder.m_style.BackgroundColor[0], wxColour(255, 255, 255));
    EXPECT_EQ(placeholder.m_textAlign, 0);
    EXPECT_EQ(placeholder.GetTypeName(), wxS("ContentPlaceHolder"));
    EXPECT_EQ(placeholder.GetType(), 47);
    EXPECT_FALSE(placeholder.CanBeFlexItem());
    placeholder.m_overflow = CWebContentPlaceHolder::OverflowFloating;
    EXPECT_TRUE(placeholder.CanBeFlexItem());
}

TEST(WebContentPlaceHolder, DrawsAGreyOutlineOrItsBorderWithTheLabelInside)
{
    CWebContentPlaceHolder placeholder(wxRect(10, 10, 200, 80));
    placeholder.m_style.BackgroundColor[0] = wxColour(250, 250, 200);
    wxImage image = DrawObject(placeholder, wxSize(240, 120));
    EXPECT_EQ(PixelAt(image, 10, 50), wxColour(204, 204, 204));
    EXPECT_EQ(PixelAt(image, 20, 20), wxColour(250, 250, 200));
    const wxRect label = DarkArea(image);
    ASSERT_FALSE(label.IsEmpty());
    EXPECT_TRUE(wxRect(11, 11, 198, 78).Contains(label));
    EXPECT_NEAR(label.x + label.width / 2, 110, 3);

    placeholder.m_borderWidth = 5;
    placeholder.m_style.BorderColor[0] = wxColour(0, 0, 255);
    image = DrawObject(placeholder, wxSize(240, 120));
    EXPECT_EQ(PixelAt(image, 12, 50), wxColour(0, 0, 255));
    const wxRect bordered = DarkArea(image);
    ASSERT_FALSE(bordered.IsEmpty());
    EXPECT_TRUE(wxRect(15, 15, 190, 70).Contains(bordered));
}

TEST(WebContentPlaceHolder, WritesTheInsertTokenOnlyWhenFloatingInAGridOfAMergedFrame)
{
    ObjectTestSite site;
    CTessaraPageItem* frame = site.AddItem(wxS("frame"));
    CTessaraPageItem* page = site.AddItem(wxS("page"));
    CWebLayoutGridPro* grid = site.Place(frame, new CWebLayoutGridPro(wxRect(0, 0, 300, 300)), wxS("Grid"));
    CWebFlexGrid* flex = site.Place(frame, new CWebFlexGrid(wxRect(0, 0, 300, 300)), wxS("Flex"));
    CWebLayer* layer = site.Place(frame, new CWebLayer(wxRect(0, 0, 300, 300)), wxS("Layer"));
    CWebContentPlaceHolder* placeholder =
        site.Place(frame, new CWebContentPlaceHolder(wxRect(0, 0, 100, 100)), wxS("Content"));

    // The frame's objects as the document holds them while it merges the
    // frame into the page: ids raised, the page's item lent.
    for (CTessaraObject* object : std::initializer_list<CTessaraObject*>{grid, flex, layer, placeholder})
        object->m_id += 25000;
    frame->InvalidateObjectIndex();
    placeholder->m_pageItem = page;
    site.document.m_currentPageItem = frame;

    const wxString token = wxS("$CONTENTPLACEHOLDER_INSERTPOINT$");
    struct Case
    {
        int overflow;
        int containerId;
        const wxString expected;
    } cases[] = {
        {3, grid->m_id - 25000, token},
        {3, flex->m_id - 25000, token},
        {0, grid->m_id - 25000, wxString()},
        {1, grid->m_id - 25000, wxString()},
        {2, flex->m_id - 25000, wxString()},
        {3, layer->m_id - 25000, wxString()},
        {3, -1, wxString()},
        {3, 999, wxString()},
    };
    for (const Case& c : cases)
    {
        placeholder->m_overflow = c.overflow;
        placeholder->m_containerId = c.containerId;
        EXPECT_EQ(placeholder->GetHTML(false, false), c.expected) << c.overflow << " " << c.containerId;
    }

    // The frame page written on its own gets no token.
    site.document.m_currentPageItem = nullptr;
    placeholder->m_pageItem = frame;
    for (CTessaraObject* object : std::initializer_list<CTessaraObject*>{grid, flex, layer, placeholder})
        object->m_id -= 25000;
    frame->InvalidateObjectIndex();
    placeholder->m_overflow = 3;
    placeholder->m_containerId = grid->m_id;
    EXPECT_EQ(placeholder->GetHTML(false, false), wxString());
}

TEST(WebContentPlaceHolder, BreakpointSizeRuleOnlyForABoxOfItsOwn)
{
    ObjectTestSite site;
    CTessaraPageItem* frame = site.AddItem(wxS("frame"));
    CWebContentPlaceHolder* placeholder =
        site.Place(frame, new CWebContentPlaceHolder(wxRect(0, 0, 100, 100)), wxS("Content"));
    EXPECT_EQ(placeholder->GetBreakpointCSS(320, 200, nullptr, nullptr, wxString()), wxString());
    placeholder->m_overflow = CWebContentPlaceHolder::OverflowHidden;
    EXPECT_EQ(placeholder->GetBreakpointCSS(320, 200, nullptr, nullptr, wxString()),
              wxS("#Content\r\n{\r\n   width: 320px;\r\n   height: 200px;\r\n}\r\n"));
    site.document.KeepInlineStylesResponsive = true;
    EXPECT_TRUE(placeholder->GetBreakpointCSS(320, 200, nullptr, nullptr, wxString()).Contains(wxS("px !important;")));
    placeholder->m_overflow = CWebContentPlaceHolder::OverflowExpand;
    placeholder->m_style.ShadowY = 4;
    EXPECT_FALSE(placeholder->GetBreakpointCSS(320, 200, nullptr, nullptr, wxString()).empty());
}

TEST(WebContentPlaceHolder, RecordGivesBackEverySettingAndKeepsTheCommonBackgroundColour)
{
    ObjectTestSite site;
    CTessaraPageItem* frame = site.AddItem(wxS("frame"));
    CWebContentPlaceHolder* placeholder =
        site.Place(frame, new CWebContentPlaceHolder(wxRect(5, 6, 100, 120)), wxS("Content"));
    placeholder->m_overflow = 2;
    placeholder->m_borderWidth = 3;
    placeholder->m_style.BorderColor[0] = wxColour(1, 2, 3);
    placeholder->m_style.BackgroundColor[0] = wxColour(10, 20, 30);
    placeholder->m_style.BackgroundImage[0] = wxS("https://example.com/a.png");
    placeholder->m_style.BackgroundRepeat[0] = 3;
    placeholder->m_style.BackgroundHAlign[0] = 2;
    placeholder->m_style.BackgroundVAlign[0] = 1;

    const std::string bytes = page_test::RecordBytes(frame->m_page);
    CTessaraPageItem* copy = site.AddItem(wxS("copy"));
    ASSERT_TRUE(page_test::ReadRecord(copy->m_page, bytes));
    ASSERT_EQ(copy->m_page.GetObjectCount(), 1u);
    ASSERT_TRUE(copy->m_page.GetObject(0)->IsKindOf(wxCLASSINFO(CWebContentPlaceHolder)));
    auto* read = static_cast<CWebContentPlaceHolder*>(copy->m_page.GetObject(0));
    EXPECT_EQ(read->m_overflow, 2);
    EXPECT_EQ(read->m_borderWidth, 3);
    EXPECT_EQ(read->m_style.BorderColor[0], wxColour(1, 2, 3));
    EXPECT_EQ(read->m_style.BackgroundColor[0], wxColour(10, 20, 30));
    EXPECT_EQ(read->m_style.BackgroundImage[0], wxS("https://example.com/a.png"));
    EXPECT_EQ(read->m_style.BackgroundRepeat[0], 3);
    EXPECT_EQ(read->m_style.BackgroundHAlign[0], 2);
    EXPECT_EQ(read->m_style.BackgroundVAlign[0], 1);
    EXPECT_EQ(read->m_rect, wxRect(5, 6, 100, 120));
}

TEST(WebContentPlaceHolder, CloneKeepsIdentity)
{
    ObjectTestSite site;
    CTessaraPageItem* frame = site.AddItem(wxS("frame"));
    CWebContentPlaceHolder* placeholder =
        site.Place(frame, new CWebContentPlaceHolder(wxRect(0, 0, 100, 100)), wxS("Content"), 12);
    placeholder->m_overflow = 3;
    placeholder->m_locked = true;
    placeholder->m_groupId = 2;
    placeholder->m_visible = false;
    std::unique_ptr<CTessaraObject> copy(placeholder->Clone(nullptr, nullptr));
    auto* clone = static_cast<CWebContentPlaceHolder*>(copy.get());
    EXPECT_EQ(clone->m_overflow, 3);
    EXPECT_EQ(clone->m_id, placeholder->m_id);
    EXPECT_EQ(clone->m_containerId, 12);
    EXPECT_EQ(clone->m_name, wxS("Content"));
    EXPECT_TRUE(clone->m_locked);
    EXPECT_EQ(clone->m_groupId, 2);
    EXPECT_FALSE(clone->m_visible);
}
