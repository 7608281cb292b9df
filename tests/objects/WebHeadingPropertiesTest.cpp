// The heading's rows in a real property grid and what a change of a row
// does to the heading.
#include "core/WebFontNames.h"
#include "objects/layout/WebLayoutGrid.h"
#include "objects/text/WebHeading.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/objects/properties/PropertyGridFixture.h"

#include <wx/propgrid/advprops.h>
#include <wx/textdlg.h>

#include <vector>

namespace
{

// Counts the bookmark updates of navigation objects.
class CBookmarkListener : public CTessaraObject
{
public:
    using CTessaraObject::CTessaraObject;
    void SynchronizeItems(int kind, bool) override
    {
        if (kind == 2)
            ++bookmarkUpdates;
    }
    int bookmarkUpdates = 0;
};

class HeadingSheet : public PropertyGridFixture
{
protected:
    void SetUp() override
    {
        PropertyGridFixture::SetUp();
        SetWebFontNamesProvider(
            [] {
                return wxArrayString(3, std::vector<wxString>{"Arial", "DejaVu Sans", "Verdana"}.data());
            });
        page = site.AddItem(wxS("index"));
        heading = site.Place(page, new CWebHeading(wxRect(10, 20, 300, 40)), wxS("Heading1"));
        grid->Bind(wxEVT_PG_CHANGED,
                   [this](wxPropertyGridEvent& event) { heading->OnPropertyChanged(event.GetProperty()); });
    }
    void TearDown() override
    {
        SetWebFontNamesProvider(WebFontNamesProvider());
        PropertyGridFixture::TearDown();
    }

    void Build()
    {
        grid->Clear();
        heading->CreateProperties(grid);
    }

    wxString Shown(const wxString& row)
    {
        wxPGProperty* property = grid->GetPropertyByName(row);
        return property ? property->GetValueAsString() : wxString(wxS("<missing>"));
    }

    ObjectTestSite site;
    CTessaraPageItem* page = nullptr;
    CWebHeading* heading = nullptr;
};

} // namespace

TEST_F(HeadingSheet, rows_show_the_heading_values)
{
    heading->m_HeaderSize = 6;
    heading->m_borderWidth = 4;
    heading->m_LineHeight = wxS("1.5");
    Build();
    EXPECT_EQ(Shown(_("Header Size")), "<p>");
    EXPECT_EQ(Shown(_("Text")), "Heading");
    EXPECT_EQ(Shown(_("Font Family")), "Arial");
    EXPECT_EQ(Shown(_("Font Size")), "24");
    EXPECT_EQ(Shown(_("Border Width")), "4");
    EXPECT_EQ(Shown(_("Line Height")), "1.5");
    EXPECT_EQ(Shown(_("Smooth Scrolling Easing")), "linear");
    EXPECT_EQ(Shown(_("Full Width")), "True");
    EXPECT_NE(grid->GetPropertyByName(_("Background Alpha")), nullptr);
    EXPECT_EQ(grid->GetPropertyByName(_("Background Overlay")), nullptr);
    EXPECT_EQ(grid->GetPropertyByName(_("After Text")), nullptr);
    wxPGProperty* radius = grid->GetPropertyByName(_("Border Radius"));
    ASSERT_NE(radius, nullptr);
    EXPECT_EQ(radius->GetAttribute(wxPG_ATTR_MAX).GetLong(), 500);
    wxPGProperty* offset = grid->GetPropertyByName(_("Smooth Scrolling Offset"));
    ASSERT_NE(offset, nullptr);
    EXPECT_EQ(offset->GetAttribute(wxPG_ATTR_MIN).GetLong(), -999);
}

TEST_F(HeadingSheet, unlisted_font_and_size_show_the_first_entry_and_are_kept)
{
    heading->m_style.FontName = wxS("Nowhere Sans");
    heading->m_style.FontSize = 17;
    Build();
    EXPECT_EQ(Shown(_("Font Family")), "Arial");
    EXPECT_EQ(Shown(_("Font Size")), "6");
    EXPECT_EQ(heading->m_style.FontName, "Nowhere Sans");
    EXPECT_EQ(heading->m_style.FontSize, 17);

    grid->ChangePropertyValue(_("Font Size"), 14); // the 15th size, 24
    EXPECT_EQ(heading->m_style.FontSize, 24);
    grid->ChangePropertyValue(_("Font Family"), 1);
    EXPECT_EQ(heading->m_style.FontName, "DejaVu Sans");
}

TEST_F(HeadingSheet, changes_are_applied_and_empty_the_measuring_cache)
{
    Build();
    const struct
    {
        const char* row;
        wxVariant value;
        std::function<bool()> applied;
    } cases[] = {
        {"Text", wxVariant(wxS("New text")), [this] { return heading->m_Text == "New text"; }},
        {"Border Style", wxVariant(2L), [this] { return heading->m_borderStyle == 2; }},
        {"Border Width", wxVariant(6L), [this] { return heading->m_borderWidth == 6; }},
        {"Alignment", wxVariant(2L), [this] { return heading->m_textAlign == 2; }},
        {"Bold", wxVariant(true), [this] { return heading->m_bold; }},
        {"Text Transform", wxVariant(3L), [this] { return heading->m_textTransform == 3; }},
        {"Line Height", wxVariant(wxS("2")), [this] { return heading->m_LineHeight == "2"; }},
        {"Enable Smooth Scrolling", wxVariant(true), [this] { return heading->m_SmoothScrolling; }},
        {"Smooth Scrolling Duration", wxVariant(900L), [this] { return heading->m_ScrollDuration == 900; }},
        {"Smooth Scrolling Offset", wxVariant(-40L), [this] { return heading->m_ScrollOffset == -40; }},
        {"Smooth Scrolling Easing", wxVariant(5L), [this] { return heading->m_ScrollEasing == 5; }},
        {"Header Size", wxVariant(2L), [this] { return heading->m_HeaderSize == 2; }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.row);
        heading->MeasureSize(300);
        ASSERT_EQ(heading->m_MeasuredWidth, 300);
        EXPECT_TRUE(grid->ChangePropertyValue(wxGetTranslation(c.row), c.value));
        EXPECT_TRUE(c.applied());
        EXPECT_EQ(heading->m_MeasuredWidth, 0);
    }
}

TEST_F(HeadingSheet, background_alpha_keeps_the_colour_and_mode_keeps_the_image_only_for_images)
{
    heading->m_style.BackgroundColor[0] = wxColour(10, 20, 30, 200);
    heading->m_style.BackgroundImage[0] = wxS("/tmp/back.png");
    heading->m_style.BackgroundMode[0] = 1;
    Build();
    grid->ChangePropertyValue(_("Background Alpha"), 128);
    EXPECT_EQ(heading->m_style.BackgroundColor[0], wxColour(10, 20, 30, 128));

    grid->ChangePropertyValue(_("Background Mode"), 1);
    EXPECT_EQ(heading->m_style.BackgroundImage[0], "/tmp/back.png");
    grid->ChangePropertyValue(_("Background Mode"), 3);
    EXPECT_EQ(heading->m_style.BackgroundMode[0], 3);
    EXPECT_TRUE(heading->m_style.BackgroundImage[0].empty());
}

TEST_F(HeadingSheet, menu_name_rebuilds_bookmark_navigation)
{
    CBookmarkListener* menu = site.Place(page, new CBookmarkListener(wxRect(0, 0, 100, 20)), wxS("Menu1"));
    Build();
    grid->ChangePropertyValue(_("Menu Name"), wxS("Chapter one"));
    EXPECT_EQ(heading->m_kindText, "Chapter one");
    EXPECT_EQ(menu->bookmarkUpdates, 1);
}

TEST_F(HeadingSheet, full_width_in_a_layout_grid_takes_the_measured_size)
{
    CWebLayoutGrid* layout = site.Place(page, new CWebLayoutGrid(wxRect(0, 0, 500, 300)), wxS("LayoutGrid1"));
    heading->m_containerId = layout->m_id;
    heading->m_widthMode = 0;
    ASSERT_TRUE(heading->IsInLayoutContainer());
    const int available = heading->GetAvailableWidth();
    ASSERT_GT(available, 0);
    Build();
    grid->ChangePropertyValue(_("Full Width"), true);
    EXPECT_EQ(heading->m_widthMode, 1);
    EXPECT_EQ(heading->m_rect.width, available);
    EXPECT_EQ(heading->m_rect.height, heading->MeasureSize(available).y);
}

TEST_F(HeadingSheet, text_dialog_stores_the_text_only_on_ok)
{
    heading->MeasureSize(300);
    modal.onShow = [](wxDialog* dialog)
    {
        wxTextEntryDialog* entry = dynamic_cast<wxTextEntryDialog*>(dialog);
        EXPECT_NE(entry, nullptr);
        if (!entry)
            return static_cast<int>(wxID_CANCEL);
        EXPECT_EQ(entry->GetTitle(), "Heading1");
        EXPECT_EQ(entry->GetValue(), "Heading");
        entry->SetValue(wxS("Edited\nheading"));
        return static_cast<int>(wxID_CANCEL);
    };
    CTessaraPage& shown = page->m_page;
    const size_t snapshots = shown.GetUndoCount();
    site.document.Modify(false);
    heading->Edit();
    EXPECT_EQ(modal.shown, 1);
    EXPECT_FALSE(site.document.IsModified());
    EXPECT_EQ(shown.GetUndoCount(), snapshots);
    EXPECT_EQ(heading->m_Text, "Heading") << "Cancel changes nothing";
    EXPECT_EQ(heading->m_MeasuredWidth, 300);

    modal.onShow = [](wxDialog* dialog)
    {
        if (wxTextEntryDialog* entry = dynamic_cast<wxTextEntryDialog*>(dialog))
            entry->SetValue(wxS("Edited\nheading"));
        return static_cast<int>(wxID_OK);
    };
    heading->Edit();
    EXPECT_EQ(heading->m_Text, "Edited\nheading");
    EXPECT_EQ(heading->m_MeasuredWidth, 0);
    EXPECT_TRUE(site.document.IsModified());
    EXPECT_EQ(shown.GetUndoCount(), snapshots + 1) << "one undo step";
}
