// The text on the canvas: the look of a narrower layout is painted without
// changing what the text stores for its default layout.
#include "objects/text/WebText.h"
#include "tests/objects/ObjectTestSite.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

namespace
{
// Dark pixels left and right of the box's middle.
struct Ink
{
    int left = 0;
    int right = 0;
};

Ink DrawAndMeasure(CWebText& text)
{
    wxBitmap bitmap(500, 120, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        text.Draw(dc);
    }
    const wxImage image = bitmap.ConvertToImage();
    const wxRect& r = text.m_rect;
    const int middle = r.x + r.width / 2;
    Ink ink;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x)
            if (image.GetRed(x, y) < 128 && image.GetGreen(x, y) < 128 && image.GetBlue(x, y) < 128)
                ++(x < middle ? ink.left : ink.right);
    return ink;
}

wxTextAttrAlignment FirstParagraphAlignment(CWebText& text)
{
    auto* paragraph = wxDynamicCast(text.m_Buffer.GetChildren().GetFirst()->GetData(), wxRichTextParagraph);
    return paragraph ? paragraph->GetCombinedAttributes().GetAlignment() : wxTEXT_ALIGNMENT_DEFAULT;
}
} // namespace

TEST(WebTextDraw, drawing_at_a_breakpoint_keeps_the_stored_default_alignment_and_text)
{
    ObjectTestSite site;
    CTessaraPageItem* page = site.AddItem(wxS("index"));
    page->m_page.m_width = 600;
    CWebText* text = site.Place(page, new CWebText(wxRect(10, 10, 400, 60)), wxS("Words"));
    text->m_ResponsiveText = true;
    text->SetPlainText(wxS("Short"), wxS("DejaVu Sans"), 12, *wxBLACK);
    text->SetTextAlign(0);
    text->m_breakpointEasy.m_breakpoint = wxS("768");

    struct Case
    {
        int breakpointAlignment; // 0 unset, 1 left, 2 center, 3 right
        int breakpointFontSize;
        bool inkOnTheRight;
    } cases[] = {{3, -1, true}, {0, 20, false}, {3, 20, true}};
    for (const Case& c : cases)
    {
        text->m_breakpointEasy.m_alignment = c.breakpointAlignment;
        text->m_breakpointEasy.m_fontSize = c.breakpointFontSize;
        const Ink ink = DrawAndMeasure(*text);
        if (c.inkOnTheRight)
        {
            EXPECT_GT(ink.right, 0) << "the narrower layout's alignment is shown";
        }
        EXPECT_EQ(ink.left > 0, !c.inkOnTheRight) << c.breakpointAlignment;

        EXPECT_EQ(text->m_textAlign, 1);
        EXPECT_EQ(text->GetTextAlign(), 0);
        EXPECT_EQ(FirstParagraphAlignment(*text), wxTEXT_ALIGNMENT_LEFT);
        EXPECT_EQ(text->m_Buffer.GetText(), "Short");
        wxRichTextAttr style;
        text->m_Buffer.GetStyle(0, style);
        EXPECT_EQ(style.GetFontSize(), 12) << "the stored size stays";
    }

    // The default layout draws the stored alignment.
    page->m_page.m_width = 1000;
    text->m_breakpointEasy.m_alignment = 3;
    const Ink wide = DrawAndMeasure(*text);
    EXPECT_GT(wide.left, 0);
    EXPECT_EQ(wide.right, 0);
}
