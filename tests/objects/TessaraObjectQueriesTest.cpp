// The small operations every object answers: margins, page and site queries,
// the class font, colour replacement, sizing, the placeholder picture and
// the canvas preview picture.
#include "core/AppContext.h"
#include "document/TessaraPage.h"
#include "objects/TextFlowLayer.h"
#include "objects/layout/WebFlexBoxContainer.h"
#include "objects/layout/WebLayoutGridPro.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/support/ScratchFolder.h"

#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/font.h>
#include <wx/image.h>

#include <gtest/gtest.h>

namespace
{
// An object that records the rectangle the base SetRect receives.
class SizedObject : public CTessaraObject
{
public:
    SizedObject() : CTessaraObject(wxRect(0, 0, 100, 40)) {}
    void SetRect(const wxRect& rect, CTessaraViewBase* view) override
    {
        overridden = true;
        CTessaraObject::SetRect(rect, view);
    }
    int GetMaxWidth() override { return maxWidth; }
    int GetMaxHeight() override { return maxHeight; }

    bool overridden = false;
    int maxWidth = -1;
    int maxHeight = -1;
};

class ObjectQueries : public testing::Test
{
protected:
    ObjectQueries() { page = site.AddItem("index"); }

    template <typename T> T* Add(T* object, const wxString& name, int containerId = -1)
    {
        return site.Place(page, object, name, containerId);
    }

    ObjectTestSite site;
    CTessaraPageItem* page = nullptr;
};
} // namespace

TEST_F(ObjectQueries, MarginCss)
{
    struct Case
    {
        int top, right, bottom, left;
        const char* expected;
    };
    const Case cases[] = {
        {0, 0, 0, 0, "   margin: 0;\r\n"},
        {0, 0, 0, 5, "   margin: 0px 0px 0px 5px;\r\n"},
        {1, -2, 3, 4, "   margin: 1px -2px 3px 4px;\r\n"},
    };
    CTessaraObject object;
    for (const Case& c : cases)
    {
        object.m_style.MarginTop = c.top;
        object.m_style.MarginRight = c.right;
        object.m_style.MarginBottom = c.bottom;
        object.m_style.MarginLeft = c.left;
        EXPECT_EQ(object.GetMarginCss(), c.expected);
    }
}

TEST_F(ObjectQueries, MarginsInEffectPerBreakpoint)
{
    struct Case
    {
        const char* label;
        const char* width;
        const char* margin;
        int layoutWidth;
        int left, right;
    };
    const Case cases[] = {
        {"override applies", "768", "10|20|30|40", 600, 40, 20},
        {"at the width itself", "768", "10|20|30|40", 768, 40, 20},
        {"page wider", "768", "10|20|30|40", 994, 5, 6},
        {"no margin override", "768", "", 600, 5, 6},
        {"no breakpoint", "", "10|20|30|40", 600, 5, 6},
    };
    CTessaraObject* object = Add(new CTessaraObject(wxRect(0, 0, 50, 50)), "Box");
    object->m_style.MarginLeft = 5;
    object->m_style.MarginRight = 6;
    for (const Case& c : cases)
    {
        object->m_breakpointEasy.m_breakpoint = c.width;
        object->m_breakpointEasy.m_margin = c.margin;
        page->m_page.m_width = c.layoutWidth;
        EXPECT_EQ(object->GetMarginLeft(), c.left) << c.label;
        EXPECT_EQ(object->GetMarginRight(), c.right) << c.label;
    }

    // Without a page the own margins apply.
    CTessaraObject loose;
    loose.m_style.MarginLeft = 7;
    loose.m_breakpointEasy.m_breakpoint = "768";
    loose.m_breakpointEasy.m_margin = "10|20|30|40";
    EXPECT_EQ(loose.GetMarginLeft(), 7);
}

TEST_F(ObjectQueries, RectangleWithSizingMode)
{
    struct Case
    {
        const char* label;
        int mode;
        wxRect rect;
        wxSize expected;
    };
    // Margins left 4, right 6, top 20, bottom 25; border 3; page 994 wide.
    const Case cases[] = {
        {"mode 0 keeps a wide box", 0, wxRect(1, 2, 300, 80), wxSize(300, 80)},
        {"mode 0 widens a narrow one", 0, wxRect(1, 2, 5, 80), wxSize(4 + 6 + 6 + 10, 80)},
        {"mode 1 takes the available width", 1, wxRect(1, 2, 5, 10), wxSize(994, 45)},
        {"other modes are 10 wide", 5, wxRect(1, 2, 300, 50), wxSize(10, 50)},
    };
    SizedObject* object = Add(new SizedObject, "Box");
    object->m_style.MarginLeft = 4;
    object->m_style.MarginRight = 6;
    object->m_style.MarginTop = 20;
    object->m_style.MarginBottom = 25;
    object->m_borderWidth = 3;
    for (const Case& c : cases)
    {
        object->m_widthMode = c.mode;
        object->overridden = false;
        object->SetRectWithSizeMode(c.rect, nullptr);
        EXPECT_FALSE(object->overridden) << c.label;
        EXPECT_EQ(object->m_rect.GetPosition(), c.rect.GetPosition()) << c.label;
        EXPECT_EQ(object->m_rect.GetSize(), c.expected) << c.label;
    }
}

TEST_F(ObjectQueries, FlexItemSizes)
{
    struct Case
    {
        const char* label;
        int width, height, widthMode, heightMode;
        const char* minWidth;
        int maxWidth;
        wxSize expected;
    };
    // Paddings left 3, right -4 (counts as 0), top 0, bottom 0.
    const Case cases[] = {
        {"given sizes", 120, 60, 1, 1, "", -1, wxSize(120, 60)},
        {"content sizes are the paddings", 120, 60, 0, 2, "", -1, wxSize(3, 10)},
        {"maximum", 120, 60, 1, 1, "", 100, wxSize(100, 60)},
        {"minimum", 120, 60, 1, 1, "150", 100, wxSize(150, 60)},
        {"zero becomes 10, the paddings stay", 0, 0, 1, 1, "", -1, wxSize(3, 10)},
    };
    SizedObject object;
    object.m_style.PaddingLeft = 3;
    object.m_style.PaddingRight = -4;
    object.m_style.PaddingTop = 0;
    object.m_style.PaddingBottom = 0;
    for (const Case& c : cases)
    {
        object.m_style.MinWidth = c.minWidth;
        object.maxWidth = c.maxWidth;
        EXPECT_EQ(object.GetFlexItemSize(c.width, c.height, 0, c.widthMode, c.heightMode), c.expected) << c.label;
    }

    // A size is never below the paddings of its axis.
    object.m_style.PaddingTop = 8;
    object.m_style.PaddingBottom = 9;
    object.maxHeight = 5;
    int paddings = 0;
    EXPECT_EQ(object.ClampFlexItemSize(3, 2, &paddings), 17);
    EXPECT_EQ(paddings, 17);
}

TEST_F(ObjectQueries, FixedSizesInAFlexContainer)
{
    struct Case
    {
        const char* label;
        const char* settings; // of the default layout; empty for none
        int grow;
        int alignSelf;
        bool fixedWidth, fixedHeight;
    };
    const Case cases[] = {
        {"row, rigid, not stretched", "0|0|0|0|0", 0, 4, true, true},
        {"row, growing", "1|0|0|0|0", 1, 4, false, true},
        {"row, stretched by the container", "0|0|0|3|0", 0, 4, true, false},
        {"row, own alignment wins", "0|0|0|3|0", 0, 2, true, true},
        {"column, growing", "2|0|0|0|0", 1, 4, true, false},
        {"column, stretched", "3|0|0|3|0", 0, 4, false, true},
        {"no settings", "", 1, 3, false, false},
    };
    CWebFlexBoxContainer* flex = Add(new CWebFlexBoxContainer(wxRect(0, 0, 500, 300)), "Flex");
    CTessaraObject* item = Add(new CTessaraObject(wxRect(0, 0, 50, 50)), "Item", flex->m_id);
    for (const Case& c : cases)
    {
        flex->m_BreakpointFlexSettings.clear();
        if (*c.settings)
            flex->m_BreakpointFlexSettings["-1"] = c.settings;
        item->m_style.FlexGrow = c.grow;
        item->m_style.AlignSelf = c.alignSelf;
        EXPECT_EQ(item->HasFixedWidth(), c.fixedWidth) << c.label;
        EXPECT_EQ(item->HasFixedHeight(), c.fixedHeight) << c.label;
    }

    CTessaraObject* free = Add(new CTessaraObject(wxRect(0, 0, 50, 50)), "Free");
    free->m_style.FlexGrow = 1;
    EXPECT_TRUE(free->HasFixedWidth());
    EXPECT_TRUE(free->HasFixedHeight());
    EXPECT_EQ(free->GetEffectiveAlignSelf(1), 1);
    free->m_style.AlignSelf = 3;
    EXPECT_EQ(free->GetEffectiveAlignSelf(1), 3);
}

TEST_F(ObjectQueries, ReplaceColoursByKind)
{
    const wxColour oldColour(10, 20, 30);
    const wxColour newColour(200, 100, 50);
    struct Case
    {
        int kind;
        bool text, fill, border, spare, shadow;
    };
    const Case cases[] = {
        {0, true, true, true, true, true},     {1, false, true, false, false, false},
        {2, false, false, true, false, false}, {3, false, false, false, true, true},
        {4, true, false, false, false, false},
    };
    for (const Case& c : cases)
    {
        CTessaraObject object;
        object.m_style.TextColor[0] = oldColour;
        object.m_style.BackgroundColor[0] = oldColour;
        object.m_style.GradientColor[0] = oldColour;
        object.m_style.BorderColor[0] = oldColour;
        object.m_style.TextColor[1] = oldColour; // other states are not replaced
        object.m_spareColour = oldColour;
        object.m_style.ShadowColor = oldColour;
        object.m_dividers[0].fill.BackgroundColor = oldColour;
        object.m_dividers[1].fill.BackgroundColor = *wxWHITE;
        object.m_dividers[0].picture = new wxBitmap(4, 4);
        object.m_dividers[1].picture = new wxBitmap(4, 4);
        object.m_shadowCache = new wxBitmap(4, 4);

        object.ReplaceColors(oldColour, newColour, c.kind);
        const auto is = [&](const wxColour& colour, bool replaced)
        { return colour == (replaced ? newColour : oldColour); };
        EXPECT_TRUE(is(object.m_style.TextColor[0], c.text)) << c.kind;
        EXPECT_TRUE(is(object.m_style.BackgroundColor[0], c.fill)) << c.kind;
        EXPECT_TRUE(is(object.m_style.GradientColor[0], c.fill)) << c.kind;
        EXPECT_TRUE(is(object.m_style.BorderColor[0], c.border)) << c.kind;
        EXPECT_TRUE(is(object.m_spareColour, c.spare)) << c.kind;
        EXPECT_TRUE(is(object.m_style.ShadowColor, c.shadow)) << c.kind;
        EXPECT_TRUE(is(object.m_dividers[0].fill.BackgroundColor, c.fill)) << c.kind;
        EXPECT_EQ(object.m_style.TextColor[1], oldColour);
        // Only the caches of the changed fields are dropped.
        EXPECT_EQ(object.m_dividers[0].picture == nullptr, c.fill) << c.kind;
        EXPECT_NE(object.m_dividers[1].picture, nullptr) << c.kind;
        EXPECT_EQ(object.m_shadowCache == nullptr, c.shadow) << c.kind;
    }

    wxColour field = oldColour;
    EXPECT_FALSE(CTessaraObject::ReplaceColour(field, newColour, *wxRED, 0, 1));
    EXPECT_FALSE(CTessaraObject::ReplaceColour(field, oldColour, newColour, 2, 1));
    EXPECT_TRUE(CTessaraObject::ReplaceColour(field, oldColour, newColour, 1, 1));
    EXPECT_EQ(field, newColour);
}

TEST_F(ObjectQueries, PageAndSiteQueries)
{
    CTessaraObject loose;
    EXPECT_FALSE(loose.IsHtml5Page());
    EXPECT_FALSE(loose.IsUtf8Page());
    EXPECT_FALSE(loose.UsesSvgIcons("fontawesome"));
    EXPECT_FALSE(loose.UsesHtml5SemanticTags());
    EXPECT_EQ(loose.GetHiddenCss(), "visibility:hidden;");

    CTessaraObject* object = Add(new CTessaraObject(wxRect(0, 0, 50, 50)), "Box");
    CTessaraPage& record = page->m_page;
    record.m_documentType = 3;
    record.m_characterSet = "utf-8";
    record.m_direction = 1;
    EXPECT_TRUE(object->IsHtml5Page());
    EXPECT_FALSE(object->IsXhtmlPage());
    EXPECT_TRUE(object->IsUtf8Page());
    EXPECT_TRUE(object->IsRightToLeftPage());
    record.m_documentType = 2;
    record.m_characterSet = "ISO-8859-1";
    record.m_direction = 0;
    EXPECT_FALSE(object->IsHtml5Page());
    EXPECT_TRUE(object->IsXhtmlPage());
    EXPECT_FALSE(object->IsUtf8Page());
    EXPECT_FALSE(object->IsRightToLeftPage());

    CTessaraDoc& document = site.document;
    EXPECT_EQ(object->GetHiddenCss(), "visibility:hidden;");
    document.VisibilityDisplayNone = true;
    EXPECT_EQ(object->GetHiddenCss(), "display:none;");
    document.ImageSizeAttributes = true;
    document.StructuredData = true;
    document.HTML5SemanticTags = true;
    document.SvgIcons = true;
    EXPECT_TRUE(object->UsesImageSizeAttributes());
    EXPECT_TRUE(object->UsesStructuredData());
    EXPECT_TRUE(object->UsesHtml5SemanticTags());
    EXPECT_TRUE(object->UsesSvgIcons(wxString()));
    document.SvgIcons = false;
    EXPECT_FALSE(object->UsesSvgIcons("fontawesome"));
}

TEST_F(ObjectQueries, LinksAndParentsInThePagesTree)
{
    CTessaraPageItem* folder = site.AddItem("folder", nullptr, true);
    CTessaraPageItem* child = site.AddItem("child", folder);
    CTessaraPageItem* grandChild = site.AddItem("grandchild", child);
    CTessaraObject* object = Add(new CTessaraObject(wxRect(0, 0, 50, 50)), "Box");

    EXPECT_EQ(object->FindParentPageItem(nullptr, page), nullptr);
    EXPECT_EQ(object->FindParentPageItem(nullptr, child), folder);
    EXPECT_EQ(object->FindParentPageItem(nullptr, grandChild), child);
    EXPECT_EQ(object->FindParentPageItem(child, grandChild), child);
    EXPECT_EQ(object->FindParentPageItem(child, folder), nullptr);
    CTessaraPageItem outside;
    EXPECT_EQ(object->FindParentPageItem(nullptr, &outside), nullptr);

    const wxString own = wxString::Format("smartlink://page%05d", page->m_pageId);
    EXPECT_TRUE(object->IsLinkToOwnPage(own));
    EXPECT_TRUE(object->IsLinkToOwnPage("javascript:displaylightbox('" + own + "',{})"));
    EXPECT_FALSE(object->IsLinkToOwnPage(wxString::Format("smartlink://page%05d", child->m_pageId)));
    EXPECT_FALSE(object->IsLinkToOwnPage("https://example.com/"));
}

TEST_F(ObjectQueries, class_font_naming_a_missing_face_keeps_the_font)
{
    CStyle style;
    style.Name = "Fancy";
    style.FontFamily = "No Such Face Anywhere";
    style.FontSize = "20";
    style.Bold = "True";
    style.Italic = "";
    style.Underline = "True";
    style.LineThrough = "True";
    site.document.m_styles.Add(style);

    CTessaraObject* object = Add(new CTessaraObject(wxRect(0, 0, 50, 50)), "Box");
    EXPECT_FALSE(object->HasClassStyle());
    object->m_class = "Missing";
    EXPECT_FALSE(object->HasClassStyle());
    object->m_class = "Fancy";
    EXPECT_TRUE(object->HasClassStyle());

    wxFont font(wxFontInfo(9).FaceName("DejaVu Sans").Italic());
    object->ApplyClassFont(font);
    EXPECT_TRUE(font.IsOk());
    EXPECT_EQ(font.GetFaceName(), "DejaVu Sans");
    EXPECT_EQ(font.GetPointSize(), CAppContext::Get().ScaleFontSize(20));
    EXPECT_EQ(font.GetNumericWeight(), 700);
    EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_ITALIC); // the empty italic field is not applied
    EXPECT_TRUE(font.GetUnderlined());
    EXPECT_TRUE(font.GetStrikethrough());

    // Without a class style the font stays.
    // An installed face is taken.
    site.document.m_styles.Last().FontFamily = "DejaVu Sans Mono";
    wxFont mono(wxFontInfo(9).FaceName("DejaVu Sans"));
    object->ApplyClassFont(mono);
    EXPECT_EQ(mono.GetFaceName(), "DejaVu Sans Mono");

    object->m_class = "Missing";
    wxFont plain(wxFontInfo(9).FaceName("Arial"));
    object->ApplyClassFont(plain);
    EXPECT_EQ(plain.GetPointSize(), 9);
    EXPECT_FALSE(plain.GetUnderlined());
}

TEST_F(ObjectQueries, PlaceholderPictureIsWritten)
{
    ScratchFolder folder;
    CTessaraObject object;
    ASSERT_TRUE(object.WritePlaceholderGif(folder.File("out"), "/somewhere/picture.png"));
    const wxString path = folder.File("out/placeholder.gif");
    EXPECT_EQ(wxFileName(path).GetSize(), wxULongLong(43));
    wxImage image;
    ASSERT_TRUE(image.LoadFile(path, wxBITMAP_TYPE_GIF));
    EXPECT_EQ(image.GetSize(), wxSize(1, 1));
}

TEST_F(ObjectQueries, preview_path_that_failed_is_not_loaded_again)
{
    ScratchFolder folder;
    wxImage picture(3, 2);
    const wxString good = folder.File("good.png");
    ASSERT_TRUE(picture.SaveFile(good, wxBITMAP_TYPE_PNG));
    const wxString late = folder.File("late.png");

    CTessaraObject object;
    wxBitmap bitmap;
    EXPECT_FALSE(object.LoadPreviewImage(bitmap, wxString()));
    EXPECT_FALSE(object.LoadPreviewImage(bitmap, late));
    // The file appears, but the path failed once.
    ASSERT_TRUE(picture.SaveFile(late, wxBITMAP_TYPE_PNG));
    EXPECT_FALSE(object.LoadPreviewImage(bitmap, late));
    EXPECT_FALSE(bitmap.IsOk());

    // Another path loads; then the failed one is tried again.
    EXPECT_TRUE(object.LoadPreviewImage(bitmap, good));
    EXPECT_EQ(bitmap.GetSize(), wxSize(3, 2));
    EXPECT_TRUE(object.LoadPreviewImage(bitmap, late));

    // An extension outside the list is not tried and not remembered.
    const wxString webp = folder.File("picture.webp");
    EXPECT_FALSE(object.LoadPreviewImage(bitmap, webp));
    EXPECT_EQ(object.m_failedPreviewPath, "");
    // A damaged picture fails.
    const wxString damaged = folder.Write("damaged.png", "not a picture");
    EXPECT_FALSE(object.LoadPreviewImage(bitmap, damaged));
    EXPECT_EQ(object.m_failedPreviewPath, damaged);
}

TEST_F(ObjectQueries, FloatingTextLayerLaysItsTextOutAgain)
{
    class FlowLayer : public CTessaraObject, public CTextFlowLayer
    {
    public:
        FlowLayer() : CTessaraObject(wxRect(0, 0, 400, 400)) {}
        int GetTextFlowLayoutType() const override { return layoutType; }
        void ResetTextFlow() override { ++resets; }
        int layoutType = 2;
        int resets = 0;
    };
    CountingView view;
    view.pageItem = page;
    FlowLayer* layer = Add(new FlowLayer, "Layer");
    CTessaraObject* child = Add(new CTessaraObject(wxRect(10, 10, 50, 50)), "Child", layer->m_id);

    child->ResetFloatingTextContainer();
    EXPECT_EQ(layer->resets, 0); // no view
    child->m_view = &view;
    child->ResetFloatingTextContainer();
    EXPECT_EQ(layer->resets, 1);
    layer->layoutType = 1;
    child->ResetFloatingTextContainer();
    EXPECT_EQ(layer->resets, 1);
    layer->m_view = &view;
    layer->ResetFloatingTextContainer(); // in no container
    EXPECT_EQ(layer->resets, 1);
}

TEST_F(ObjectQueries, BorderWidthOfAClassWithoutStyleIsTheObjectsOwn)
{
    CStyle style;
    style.Name = "Framed";
    style.BorderWidth = "7";
    site.document.m_styles.Add(style);

    CTessaraObject* object = Add(new CTessaraObject(wxRect(0, 0, 50, 50)), "Box");
    object->m_borderWidth = 2;
    object->m_class = "Unknown";
    EXPECT_EQ(object->GetBorderTop(0), 2);
    object->m_class = "Framed";
    EXPECT_EQ(object->GetBorderTop(0), 7);
    EXPECT_EQ(object->GetBorderLeft(3), 7);
}
