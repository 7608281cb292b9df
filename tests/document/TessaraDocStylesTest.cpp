// Named style lookup (responsive variants, page themes), the rich-text style
// sheet with the style selector and menu, and the site-wide walks.
#include "core/AppContext.h"
#include "core/records/ResponsiveStyle.h"
#include "document/DocumentServices.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "objects/TessaraObject.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/richtext/richtextstyles.h>

namespace
{
class ThemeCounter : public CTessaraObject
{
public:
    void ApplyTheme() override { ++applied; }
    int applied = 0;
};

// A style selector and Style menu registered for one test.
struct SelectorFixture
{
    SelectorFixture()
    {
        frame = new wxFrame(nullptr, wxID_ANY, wxS("Styles"));
        selector = new wxChoice(frame, wxID_ANY);
        menu = new wxMenu();
        CDocumentServices& services = CDocumentServices::Get();
        services.SetStyleSelectorProvider([this] { return selector; });
        services.SetStyleMenuProvider([this] { return menu; });
    }
    ~SelectorFixture()
    {
        CDocumentServices& services = CDocumentServices::Get();
        services.SetStyleSelectorProvider(nullptr);
        services.SetStyleMenuProvider(nullptr);
        delete menu;
        frame->Destroy();
    }
    wxFrame* frame = nullptr;
    wxChoice* selector = nullptr;
    wxMenu* menu = nullptr;
};
} // namespace

TEST(TessaraDocStyles, LookupTakesTheVariantOfTheActiveBreakpoint)
{
    CTessaraDoc document;
    CTessaraPageItem* item = document.FindPageById(document.AddPage(wxS("index")));
    CStyle& heading = document.m_styles[0];
    CResponsiveStyle variant(heading);
    variant.BreakpointWidth = 480;
    variant.FontSize = wxS("14");
    heading.ResponsiveStyles.Add(variant);
    CBreakPoint breakpoint;
    breakpoint.m_deviceWidth = 480;
    item->m_page.m_breakpoints.Add(breakpoint);

    EXPECT_EQ(document.FindStyle(wxS("HEADING 1"), item, 0, false), &heading);
    item->m_page.m_activeBreakpoint = 0;
    CStyle* found = document.FindStyle(wxS("heading 1"), item, 0, false);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->FontSize, "14");
    // A style without variants is itself.
    EXPECT_EQ(document.FindStyle(wxS("Heading 2"), item, 0, false), &document.m_styles[1]);
    EXPECT_EQ(document.FindStyle(wxS("Heading 1"), nullptr, 0, false), &heading);
}

TEST(TessaraDocStyles, ThemeLookupPrefersTheDarkThemeWhileItShows)
{
    CAppContext& context = CAppContext::Get();
    CTheme* light = context.GetTheme(wxS("bootstrap"));
    CTheme* dark = context.GetTheme(wxS("bootstrap-dark"));
    ASSERT_NE(light, nullptr);
    ASSERT_NE(dark, nullptr);
    CTessaraDoc document;
    CTessaraPageItem* item = document.FindPageById(document.AddPage(wxS("index")));
    item->m_page.m_theme = wxS("bootstrap");

    CStyle* style = document.FindStyle(wxString(), item, 0, true);
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->TextColor, light->m_textColor[0]);
    context.SetDarkSchemeShown(true);
    EXPECT_EQ(document.FindStyle(wxString(), item, 0, true)->TextColor, dark->m_textColor[0]);
    context.SetDarkSchemeShown(false);

    // A theme that does not exist leaves the scratch style as it was.
    const wxColour before = style->TextColor;
    item->m_page.m_theme = wxS("no such theme");
    EXPECT_EQ(document.FindStyle(wxString(), item, 0, true), style);
    EXPECT_EQ(style->TextColor, before);
}

TEST(TessaraDocStyles, StyleSheetListsTheFirst99StylesWithoutStateStyles)
{
    SelectorFixture fixture;
    CTessaraDoc document;
    CStyle hover;
    hover.Name = wxS("a:hover");
    document.m_styles.Add(hover);
    while (document.m_styles.GetCount() < 120)
    {
        CStyle style;
        style.Name = wxString::Format(wxS("Style%zu"), document.m_styles.GetCount());
        document.m_styles.Add(style);
    }
    document.RebuildStyleSheet(true);

    // "(None)" and 98 of the first 99 styles.
    ASSERT_EQ(fixture.selector->GetCount(), 99u);
    EXPECT_EQ(fixture.selector->GetString(0), "(None)");
    EXPECT_EQ(fixture.selector->GetString(1), "Heading 1 <h1>");
    EXPECT_EQ(fixture.selector->GetString(7), "CustomStyle");
    EXPECT_EQ(fixture.selector->GetString(8), "Style8");
    EXPECT_EQ(fixture.selector->FindString(wxS("Style99")), wxNOT_FOUND);
    EXPECT_EQ(fixture.selector->FindString(wxS("a:hover")), wxNOT_FOUND);
    EXPECT_EQ(fixture.menu->GetMenuItemCount(), 99u);
    EXPECT_NE(fixture.menu->FindItem(CTessaraDoc::StyleMenuBaseId + 98), nullptr);

    wxRichTextStyleSheet* sheet = document.GetStyleSheet();
    EXPECT_EQ(sheet->GetCharacterStyleCount(), 98u);
    EXPECT_NE(sheet->FindCharacterStyle(wxS("h1")), nullptr);
    wxRichTextCharacterStyleDefinition* custom = sheet->FindCharacterStyle(wxS("CustomStyle"));
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->GetStyle().GetFontFaceName(), "Courier New");
    EXPECT_EQ(custom->GetStyle().GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(custom->GetStyle().GetTextColour(), wxColour(0, 0, 128));
    EXPECT_NE(sheet->FindListStyle(wxS("Bullet List")), nullptr);
    EXPECT_NE(sheet->FindListStyle(wxS("Numbered List")), nullptr);

    // Without selector update the selector keeps its entries.
    document.m_styles.RemoveAt(7, 113);
    document.RebuildStyleSheet(false);
    EXPECT_EQ(fixture.selector->GetCount(), 99u);
    EXPECT_EQ(sheet->GetCharacterStyleCount(), 7u);

    document.RefreshStyleMenu();
    EXPECT_EQ(fixture.menu->GetMenuItemCount(), 8u);
    EXPECT_EQ(fixture.menu->GetLabelText(CTessaraDoc::StyleMenuBaseId + 1), "Heading 1 <h1>");
}

TEST(TessaraDocStyles, RenameThemeReachesOnlyThePagesUsingIt)
{
    CTessaraDoc document;
    const int folder = document.AddFolder(wxS("f"));
    CTessaraPageItem* nested = document.FindPageById(document.AddPage(wxS("nested"), folder));
    CTessaraPageItem* other = document.FindPageById(document.AddPage(wxS("other")));
    nested->m_page.m_theme = wxS("Mine");
    other->m_page.m_theme = wxS("mine");
    auto* onNested = new ThemeCounter();
    auto* onOther = new ThemeCounter();
    document.AddObjectToPage(nested, onNested, false);
    document.AddObjectToPage(other, onOther, false);

    document.RenameTheme(wxS("Mine"), wxS("Yours"));
    EXPECT_EQ(nested->m_page.m_theme, "Yours");
    EXPECT_EQ(other->m_page.m_theme, "mine");
    EXPECT_EQ(onNested->applied, 1);
    EXPECT_EQ(onOther->applied, 0);
}

TEST(TessaraDocStyles, NewDocumentCarriesTheSettingDefaults)
{
    CDocumentServices::Get().FileTypes.Add(wxS("pdf|docs"));
    CTessaraDoc document;
    CDocumentServices::Get().FileTypes.Clear();
    EXPECT_EQ(wxJoin(document.UserRoles, ','), "Administrator,Member,Guest");
    EXPECT_EQ(wxJoin(document.FileTypeFolders, ','), "pdf|docs");
    EXPECT_EQ(document.SearchIndexFile, "searchindex.js");
    EXPECT_EQ(document.SearchIndexSource, 1);
    EXPECT_EQ(document.FontAwesomeVersion, 1);
    EXPECT_TRUE(document.UseCSS3Gradients);
    EXPECT_TRUE(document.CustomHtmlComments);
    EXPECT_TRUE(document.SyncMySqlSettings);
    EXPECT_EQ(document.WebsiteAddress, document.SiteUrl);
    EXPECT_EQ(document.FurtherInt1, 5);
    EXPECT_EQ(document.FurtherInt2, 4);
    EXPECT_EQ(document.FurtherInt3, 1);
}

TEST(TessaraDocStyles, PageUnderAnObjectShowsThePageBackground)
{
    CTessaraDoc document;
    CTessaraPageItem* item = document.FindPageById(document.AddPage(wxS("index")));
    item->m_page.m_style.BackgroundColor[0] = wxColour(200, 10, 10);
    auto* object = new CTessaraObject(wxRect(20, 30, 40, 20));
    document.AddObjectToPage(item, object, false);

    wxBitmap bitmap(40, 20, 32);
    {
        wxMemoryDC target(bitmap);
        target.SetBackground(*wxWHITE_BRUSH);
        target.Clear();
        DrawPageUnderObject(target, item, object, 40, 20, true);
    }
    const wxImage image = bitmap.ConvertToImage();
    for (const wxPoint& point : {wxPoint(0, 0), wxPoint(39, 19), wxPoint(20, 10)})
    {
        EXPECT_EQ(image.GetRed(point.x, point.y), 200);
        EXPECT_EQ(image.GetGreen(point.x, point.y), 10);
    }
}

TEST(TessaraDocStyles, DetachedDocumentsLeaveTheStyleSelectorAlone)
{
    SelectorFixture fixture;
    // A tool builds its document, then flags it.
    CTessaraDoc detached;
    detached.m_detached = true;
    CTessaraDoc shown;
    CStyle extra;
    extra.Name = wxS("Extra");
    shown.m_styles.Add(extra);
    shown.RebuildStyleSheet(true);
    shown.RefreshStyleMenu();
    ASSERT_EQ(fixture.selector->GetCount(), 9u);

    // As after a template was read into it.
    detached.RebuildStyleSheet(true);
    detached.RefreshStyleMenu();
    EXPECT_EQ(fixture.selector->GetCount(), 9u);
    EXPECT_EQ(fixture.menu->GetMenuItemCount(), 9u);
    EXPECT_EQ(detached.GetStyleSheet()->GetCharacterStyleCount(), 7u);
}
