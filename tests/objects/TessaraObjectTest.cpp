// The page-object base: defaults, copying, the format-toolbar setters, file
// references and the small queries every object kind inherits.
#include "objects/TessaraObject.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A page item that belongs to a document and holds objects of its own.
struct PageFixture
{
    PageFixture()
    {
        item = new CTessaraPageItem();
        item->m_name = wxS("index");
        item->m_page.m_document = &document;
        document.m_pageItems.push_back(item);
    }

    CTessaraDoc document;
    CTessaraPageItem* item;
};
} // namespace

TEST(TessaraObject, DefaultsOfANewObject)
{
    CTessaraObject o;
    EXPECT_EQ(o.m_id, -1);
    EXPECT_EQ(o.m_containerId, -1);
    EXPECT_EQ(o.m_groupId, -1);
    EXPECT_EQ(o.m_linkedId, -1);
    EXPECT_EQ(o.GetOpacity(), 100);
    EXPECT_TRUE(o.m_visible);
    EXPECT_EQ(o.m_widthMode, 1);
    EXPECT_EQ(o.GetTextAlign(), -1);
    EXPECT_EQ(o.GetVerticalAlign(), -1);
    EXPECT_EQ(o.m_style.BackgroundColor[0], wxColour(255, 255, 255, 255));
    EXPECT_EQ(o.m_style.GradientName[0], "Aqua");
    EXPECT_EQ(o.m_style.AlignSelf, 4);
    EXPECT_EQ(o.m_style.DividerHeight[0], 50);
    EXPECT_EQ(o.m_style.DividerOffset[1], "0");
    EXPECT_TRUE(o.m_includeVisibility);
    EXPECT_TRUE(o.m_storedFlagA);
    EXPECT_EQ(o.m_storedValueF, 800);
    EXPECT_EQ(o.m_spareColour, *wxBLACK);
    EXPECT_FALSE(o.m_dividers[0].flipVertical);
    EXPECT_TRUE(o.m_dividers[1].flipVertical);
    EXPECT_EQ(o.m_dividers[1].fill.BackgroundMode, 0);
    EXPECT_EQ(o.m_dividers[1].fill.BackgroundColor, wxColour(255, 255, 255, 255));
    EXPECT_EQ(o.GetTypeName(), "Unknown");
    EXPECT_EQ(o.GetThemePart(), 1);
    EXPECT_EQ(o.GetTagName(), "div");

    CTessaraObject placed(wxRect(1, 2, 30, 40));
    EXPECT_EQ(placed.m_rect, wxRect(1, 2, 30, 40));
    EXPECT_EQ(placed.m_opacity, 100);
}

TEST(TessaraObject, CreatedByClassName)
{
    std::unique_ptr<wxObject> created(wxCreateDynamicObject(wxS("CTessaraObject")));
    ASSERT_NE(dynamic_cast<CTessaraObject*>(created.get()), nullptr);
    EXPECT_EQ(static_cast<CTessaraObject*>(created.get())->m_id, -1);
}

TEST(TessaraObject, CloneKeepsTheIdentityOfItsSource)
{
    PageFixture fixture;
    // Ids 0 and 1 are taken on the page, so insertion would give the copy 2.
    for (int i = 0; i < 2; ++i)
        fixture.document.AddObjectToPage(fixture.item, new CTessaraObject(), false);

    CTessaraObject source(wxRect(10, 10, 50, 60));
    source.m_id = 0;
    source.m_containerId = 4;
    source.m_name = wxS("Shape9");
    source.m_htmlInsideTag = wxS("data-x=\"1\"");
    source.m_tabIndex = wxS("2");
    source.m_kindText = wxS("kind");
    source.m_widthMode = 0;
    source.m_assetFolder = wxS("media");
    source.m_mouseTracking = 3;
    source.m_dividers[1].shape = wxS("waves");
    source.m_style.DividerHeight[1] = 80;
    source.m_locked = true;
    source.m_groupId = 6;
    source.m_rotation = 30;
    source.m_linkUrl = wxS("http://example.com");
    source.m_conditions.Add(CCondition());
    CEventEx event;
    event.m_Target = wxS("Layer1");
    source.m_events.Add(event);

    CTessaraObject* copy = source.Clone(&fixture.document, fixture.item);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_id, 0);
    EXPECT_EQ(copy->m_containerId, 4);
    EXPECT_EQ(copy->m_name, "Shape9");
    EXPECT_EQ(copy->m_document, &fixture.document);
    EXPECT_EQ(copy->m_pageItem, fixture.item);
    EXPECT_EQ(copy->m_rect, source.m_rect);
    EXPECT_EQ(copy->m_htmlInsideTag, source.m_htmlInsideTag);
    EXPECT_EQ(copy->m_tabIndex, "2");
    EXPECT_EQ(copy->m_kindText, "kind");
    EXPECT_EQ(copy->m_widthMode, 0);
    EXPECT_EQ(copy->m_assetFolder, "media");
    EXPECT_EQ(copy->m_mouseTracking, 3);
    EXPECT_EQ(copy->m_dividers[1].shape, "waves");
    EXPECT_EQ(copy->m_style.DividerHeight[1], 80);
    ASSERT_EQ(copy->m_events.GetCount(), 1u);
    // Not copied: lock, group, rotation, hyperlink and conditions.
    EXPECT_FALSE(copy->m_locked);
    EXPECT_EQ(copy->m_groupId, -1);
    EXPECT_EQ(copy->m_rotation, 0);
    EXPECT_EQ(copy->m_linkUrl, "");
    EXPECT_EQ(copy->m_conditions.GetCount(), 0u);

    // The lists are deep copies.
    source.m_events[0].m_Target = wxS("Other");
    EXPECT_EQ(copy->m_events[0].m_Target, "Layer1");
    EXPECT_EQ(fixture.item->m_page.GetObjectCount(), 3u);
}

TEST(TessaraObject, CloneWithoutDocumentStaysOffThePage)
{
    CTessaraObject source(wxRect(0, 0, 5, 5));
    source.m_id = 3;
    std::unique_ptr<CTessaraObject> copy(source.Clone(nullptr, nullptr));
    EXPECT_EQ(copy->m_id, 3);
    EXPECT_EQ(copy->m_document, nullptr);
}

TEST(TessaraObject, TransparentBackgroundColourSwitchesTheModeAndBack)
{
    CTessaraObject o;
    o.SetBackgroundColor(wxTransparentColour);
    EXPECT_EQ(o.m_style.BackgroundMode[0], 2);
    EXPECT_EQ(o.m_style.BackgroundColor[0], wxColour(255, 255, 255, 255));

    o.SetBackgroundColor(wxColour(10, 20, 30));
    EXPECT_EQ(o.m_style.BackgroundMode[0], 0);
    for (int state = 0; state < CTessaraStyle::StateCount; ++state)
        EXPECT_EQ(o.m_style.BackgroundColor[state], wxColour(10, 20, 30)) << state;

    // An image background keeps its mode.
    o.m_style.BackgroundMode[0] = 1;
    o.SetBackgroundColor(wxColour(1, 1, 1));
    EXPECT_EQ(o.m_style.BackgroundMode[0], 1);
}

TEST(TessaraObject, TextColourSetsAllFiveStates)
{
    CTessaraObject o;
    o.SetTextColor(wxColour(5, 6, 7));
    for (int state = 0; state < CTessaraStyle::StateCount; ++state)
        EXPECT_EQ(o.m_style.TextColor[state], wxColour(5, 6, 7));
    EXPECT_EQ(o.GetTextColor(), wxColour(5, 6, 7));
}

TEST(TessaraObject, strikethrough_does_not_change_underline)
{
    CTessaraObject o;
    o.SetUnderline(true);
    o.SetStrikethrough(false);
    EXPECT_TRUE(o.IsUnderline());
    EXPECT_FALSE(o.IsStrikethrough());

    o.SetUnderline(false);
    o.SetStrikethrough(true);
    EXPECT_FALSE(o.IsUnderline());
    EXPECT_TRUE(o.IsStrikethrough());
}

TEST(TessaraObject, FormatSettersStoreTheirValues)
{
    CTessaraObject o;
    o.SetFontName(wxS("Verdana"));
    o.SetFontSize(14);
    o.SetBold(true);
    o.SetItalic(true);
    o.SetAlignment(2);
    o.SetStyleName(wxS("Heading 2"));
    EXPECT_EQ(o.GetFontName(), "Verdana");
    EXPECT_EQ(o.GetFontSize(), 14);
    EXPECT_TRUE(o.IsBold());
    EXPECT_TRUE(o.IsItalic());
    EXPECT_EQ(o.GetAlignment(), 2);
    EXPECT_EQ(o.GetTextAlign(), 2);
    EXPECT_EQ(o.GetStyleName(), "Heading 2");
}

TEST(TessaraObject, HyperlinkKeepsItsRelFlagsForMinusOne)
{
    CTessaraObject o;
    o.SetHyperlink(wxS("https://a.example"), wxS("_blank"), wxS("A"), 3);
    o.SetHyperlink(wxS("https://b.example"), wxS("_self"), wxS("B"), -1);
    wxString url, target, title;
    int rel = 0;
    o.GetHyperlink(url, target, title, rel);
    EXPECT_EQ(url, "https://b.example");
    EXPECT_EQ(target, "_self");
    EXPECT_EQ(title, "B");
    EXPECT_EQ(rel, 3);
}

TEST(TessaraObject, SetImageEventsAreTheBaseFileReferences)
{
    CTessaraObject o;
    CEventEx event;
    event.m_Action = CEventEx::ActionSetImage;
    event.m_FileName = wxS("/home/user/site/a.png");
    o.m_events.Add(event);
    event.m_FileName = wxS("https://cdn.example/b.png"); // web addresses are no files
    o.m_events.Add(event);
    event.m_FileName = wxS("file:///home/user/site/c.png");
    o.m_events.Add(event);
    event.m_Action = CEventEx::ActionShow;
    event.m_FileName = wxS("/home/user/site/d.png"); // not an image action
    o.m_events.Add(event);

    ASSERT_EQ(o.GetFileCount(), 2);
    EXPECT_EQ(o.GetFile(0), "/home/user/site/a.png");
    EXPECT_EQ(o.GetFile(1), "/home/user/site/c.png");
    EXPECT_EQ(o.GetFile(5), "");
    EXPECT_TRUE(o.UsesFile(wxS("c.png")));
    EXPECT_FALSE(o.UsesFile(wxS("b.png")));

    o.m_publishPending1 = false;
    o.m_bitmap = new wxBitmap(4, 4);
    o.SetFile(1, wxS("/tmp/new.png"));
    EXPECT_EQ(o.m_events[2].m_FileName, "file:///tmp/new.png");
    EXPECT_TRUE(o.m_publishPending1);
    EXPECT_EQ(o.m_bitmap, nullptr);
    o.SetFile(0, wxS("/tmp/plain.png"));
    EXPECT_EQ(o.m_events[0].m_FileName, "/tmp/plain.png");

    o.ReplaceFile(wxS("/tmp/plain.png"), wxS("/tmp/other.png"));
    EXPECT_EQ(o.m_events[0].m_FileName, "/tmp/other.png");
}

TEST(TessaraObject, MinimumSizesReadTheStyleTexts)
{
    CTessaraObject o;
    EXPECT_EQ(o.GetMinWidth(), -1);
    EXPECT_EQ(o.GetMinHeight(), -1);
    o.m_style.MinWidth = wxS("120");
    o.m_style.MinHeight = wxS("40px");
    EXPECT_EQ(o.GetMinWidth(), 120);
    EXPECT_EQ(o.GetMinHeight(), 40);
    EXPECT_EQ(o.GetMaxWidth(), -1);
}

TEST(TessaraObject, OutsideAnyContainerTheWrapperIsInlineWithItsOwnWidthMode)
{
    CTessaraObject o;
    o.m_widthMode = 2;
    EXPECT_EQ(o.GetDisplay(), "inline");
    EXPECT_EQ(o.GetWidthMode(), 2);
}

TEST(TessaraObject, PublishPendingSetsBothFlags)
{
    CTessaraObject o;
    o.SetPublishPending(true);
    EXPECT_TRUE(o.m_publishPending1 && o.m_publishPending2);
    o.SetPublishPending(false);
    EXPECT_FALSE(o.m_publishPending1 || o.m_publishPending2);
}

TEST(TessaraObject, RotationMarksTheDrawingForRebuild)
{
    CTessaraObject o;
    o.m_needsRebuild = false;
    o.SetRotation(90);
    EXPECT_EQ(o.m_rotation, 90);
    EXPECT_TRUE(o.m_needsRebuild);
}

TEST(TessaraObject, MarginsInEffectFollowTheBreakpointOverride)
{
    PageFixture fixture;
    auto* o = new CTessaraObject(wxRect(0, 0, 10, 10));
    fixture.document.AddObjectToPage(fixture.item, o, false);
    o->m_style.MarginLeft = 5;
    o->m_style.MarginRight = 6;
    o->m_breakpointEasy.m_breakpoint = wxS("768");
    o->m_breakpointEasy.m_margin = wxS("10|20|30|40");

    fixture.item->m_page.m_width = 994;
    EXPECT_EQ(o->GetMarginLeft(), 5);
    EXPECT_EQ(o->GetMarginRight(), 6);

    fixture.item->m_page.m_width = 600;
    EXPECT_EQ(o->GetMarginLeft(), 40);
    EXPECT_EQ(o->GetMarginRight(), 20);

    o->m_breakpointEasy.m_margin.clear();
    EXPECT_EQ(o->GetMarginLeft(), 5);
}

TEST(TessaraObject, AvailableWidthIsThePageLayoutWidthOrTheOverride)
{
    PageFixture fixture;
    auto* o = new CTessaraObject(wxRect(0, 0, 10, 10));
    EXPECT_EQ(o->GetAvailableWidth(), 0);
    fixture.document.AddObjectToPage(fixture.item, o, false);
    EXPECT_EQ(o->GetAvailableWidth(), 994);
    fixture.item->m_page.m_mobileView = true;
    EXPECT_EQ(o->GetAvailableWidth(), 600);
    fixture.document.m_availableWidthOverride = 300;
    EXPECT_EQ(o->GetAvailableWidth(), 300);

    auto* container = new CTessaraObject(wxRect(0, 0, 250, 10));
    fixture.document.AddObjectToPage(fixture.item, container, false);
    o->m_containerId = container->m_id;
    EXPECT_EQ(o->GetAvailableWidth(), 250);
}

TEST(TessaraObject, TransparentObjectTakesTheColourBehindIt)
{
    PageFixture fixture;
    fixture.item->m_page.m_style.BackgroundColor[0] = wxColour(1, 2, 3);
    auto* layer = new CTessaraObject(wxRect(0, 0, 100, 100));
    auto* child = new CTessaraObject(wxRect(10, 10, 10, 10));
    fixture.document.AddObjectToPage(fixture.item, layer, false);
    fixture.document.AddObjectToPage(fixture.item, child, false);
    child->m_style.BackgroundMode[0] = 2;
    EXPECT_EQ(child->GetFillColor(), wxColour(1, 2, 3));

    layer->m_style.BackgroundColor[0] = wxColour(9, 8, 7);
    child->m_containerId = layer->m_id;
    EXPECT_EQ(child->GetFillColor(), wxColour(9, 8, 7));
}

TEST(TessaraObject, transparent_containers_holding_each_other_end)
{
    PageFixture fixture;
    fixture.item->m_page.m_style.BackgroundColor[0] = wxColour(1, 2, 3);
    auto* a = new CTessaraObject(wxRect(0, 0, 10, 10));
    auto* b = new CTessaraObject(wxRect(0, 0, 10, 10));
    fixture.document.AddObjectToPage(fixture.item, a, false);
    fixture.document.AddObjectToPage(fixture.item, b, false);
    a->m_style.BackgroundMode[0] = 2;
    b->m_style.BackgroundMode[0] = 2;
    a->m_containerId = b->m_id;
    b->m_containerId = a->m_id;
    EXPECT_EQ(a->GetFillColor(), wxColour(1, 2, 3));
}

TEST(TessaraObject, ReplaceColorsByKind)
{
    const wxColour red(255, 0, 0);
    const wxColour blue(0, 0, 255);
    auto make = [&]()
    {
        auto o = std::make_unique<CTessaraObject>();
        o->m_style.TextColor[0] = red;
        o->m_style.BackgroundColor[0] = red;
        o->m_style.BorderColor[0] = red;
        o->m_style.ShadowColor = red;
        o->m_dividers[0].fill.BackgroundColor = red;
        o->m_dividers[0].picture = new wxBitmap(2, 2);
        return o;
    };
    auto borderOnly = make();
    borderOnly->ReplaceColors(red, blue, 2);
    EXPECT_EQ(borderOnly->m_style.BorderColor[0], blue);
    EXPECT_EQ(borderOnly->m_style.TextColor[0], red);
    EXPECT_EQ(borderOnly->m_style.BackgroundColor[0], red);
    EXPECT_NE(borderOnly->m_dividers[0].picture, nullptr);

    auto all = make();
    all->m_shadowCache = new wxBitmap(2, 2);
    all->ReplaceColors(red, blue, 0);
    EXPECT_EQ(all->m_style.TextColor[0], blue);
    EXPECT_EQ(all->m_style.BackgroundColor[0], blue);
    EXPECT_EQ(all->m_style.ShadowColor, blue);
    EXPECT_EQ(all->m_dividers[0].fill.BackgroundColor, blue);
    EXPECT_EQ(all->m_dividers[0].picture, nullptr);
    EXPECT_EQ(all->m_shadowCache, nullptr);
}

TEST(TessaraObject, ShadowExtentOfTheOwnShadow)
{
    CTessaraObject o;
    EXPECT_EQ(o.GetShadowExtent(), 0);
    o.m_style.BlurRadius = 10;
    o.m_style.ShadowX = 5;
    o.m_style.ShadowY = -20;
    o.m_style.ShadowSpread = 3;
    EXPECT_EQ(o.GetShadowExtent(), 23);
    o.m_style.BlurRadius = 1;
    o.m_style.ShadowX = 0;
    o.m_style.ShadowY = 0;
    o.m_style.ShadowSpread = 0;
    EXPECT_EQ(o.GetShadowExtent(), 2);
}

TEST(TessaraObject, AssetFolderMustStayInsideTheSite)
{
    CTessaraObject o;
    EXPECT_TRUE(o.SetAssetFolder(wxS("media/files")));
    EXPECT_EQ(o.m_assetFolder, "media/files");
    for (const char* bad : {"../up", "a/../../up", "a/../b", "/abs", "~/home", "C:\\..\\x"})
    {
        EXPECT_FALSE(o.SetAssetFolder(wxString::FromUTF8(bad))) << bad;
        EXPECT_EQ(o.m_assetFolder, "media/files") << bad;
    }
    EXPECT_TRUE(o.SetAssetFolder(wxString()));
    EXPECT_EQ(o.m_assetFolder, "");
}

TEST(TessaraObject, GetEventsAppendsCopies)
{
    CTessaraObject o;
    CEventEx event;
    event.m_Target = wxS("A");
    o.m_events.Add(event);
    CEventExArray list;
    list.Add(CEventEx());
    o.GetEvents(list);
    ASSERT_EQ(list.GetCount(), 2u);
    list[1].m_Target = wxS("B");
    EXPECT_EQ(o.m_events[0].m_Target, "A");
}
