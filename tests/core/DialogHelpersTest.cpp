#include "core/DialogHelpers.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/propgrid/propgrid.h>

TEST(DialogHelpersTest, MenuHelpTextFromTheLabel)
{
    struct Case
    {
        const char* label;
        const char* help;
        const char* expected;
    };
    const Case cases[] = {
        {"Save &As...", "", "Save As"},
        {"&Open...", "", "Open"},
        {"&Print\tCtrl+P", "", "Print\tCtrl+P"},
        {"&Export...", "Writes the page", "Writes the page"},
        {"A&&B", "", "AB"},
    };
    wxMenu menu;
    int id = 1000;
    for (const Case& c : cases)
    {
        AppendMenuItem(&menu, ++id, wxString::FromUTF8(c.label), wxString::FromUTF8(c.help), nullptr, wxITEM_NORMAL);
        wxMenuItem* item = menu.FindItem(id);
        ASSERT_NE(item, nullptr) << c.label;
        EXPECT_EQ(item->GetHelp().utf8_string(), c.expected) << c.label;
        EXPECT_EQ(item->GetSubMenu(), nullptr);
    }
    EXPECT_EQ(menu.GetMenuItemCount(), 5u);
}

TEST(DialogHelpersTest, MenuItemKindPassesThrough)
{
    wxMenu menu;
    const unsigned char png[] = {1, 2, 3};
    AppendMenuItemPng(&menu, 7, "&Grid...", "", png, sizeof png, wxITEM_CHECK);
    AppendMenuItem(&menu, 8, "Left", "", nullptr, wxITEM_RADIO);
    ASSERT_NE(menu.FindItem(7), nullptr);
    EXPECT_TRUE(menu.FindItem(7)->IsCheckable());
    EXPECT_EQ(menu.FindItem(7)->GetHelp(), "Grid");
    EXPECT_TRUE(menu.FindItem(8)->IsRadio());
}

TEST(DialogHelpersTest, OkCancelRowAtTheRightWithOkAsDefault)
{
    wxDialog* dialog = new wxDialog(nullptr, wxID_ANY, "Test", wxDefaultPosition, wxSize(400, 200));
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    CreateOkCancelSizer(dialog, sizer, wxALL);
    dialog->SetSizer(sizer);
    dialog->SetSize(400, 200);
    dialog->Layout();

    ASSERT_EQ(sizer->GetItemCount(), 1u);
    wxSizerItem* rowItem = sizer->GetItem(size_t(0));
    EXPECT_EQ(rowItem->GetFlag() & (wxALL | wxEXPAND), wxALL | wxEXPAND);
    EXPECT_EQ(rowItem->GetBorder(), 5);
    EXPECT_EQ(rowItem->GetProportion(), 0);
    wxSizer* row = rowItem->GetSizer();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->GetItemCount(), 3u);
    EXPECT_TRUE(row->GetItem(size_t(0))->IsSpacer());
    EXPECT_EQ(row->GetItem(size_t(0))->GetProportion(), 1);

    wxWindow* cancel = row->GetItem(size_t(1))->GetWindow();
    wxWindow* ok = row->GetItem(size_t(2))->GetWindow();
    ASSERT_NE(cancel, nullptr);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(cancel->GetId(), wxID_CANCEL);
    EXPECT_EQ(ok->GetId(), wxID_OK);
    EXPECT_EQ(row->GetItem(size_t(1))->GetFlag() & wxLEFT, 0);
    EXPECT_EQ(dialog->GetDefaultItem(), ok);
    EXPECT_LT(cancel->GetPosition().x, ok->GetPosition().x);
    EXPECT_GT(ok->GetPosition().x + ok->GetSize().x, dialog->GetClientSize().x - 20);
    dialog->Destroy();
}

namespace
{
struct GridFixture
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "grid");
    wxPropertyGrid* grid = new wxPropertyGrid(frame, wxID_ANY);
    wxPGProperty* table = nullptr;
    wxPGProperty* column = nullptr;

    GridFixture()
    {
        wxPGProperty* database = grid->Append(new wxPropertyCategory("Database", "Database"));
        grid->AppendIn(database, new wxStringProperty("Host", "Host", "localhost"));
        table = grid->AppendIn(database, new wxStringProperty("Table", "Table", "<composed>"));
        column = grid->AppendIn(table, new wxStringProperty("Column", "Column", "id"));
        grid->Append(new wxStringProperty("Title", "Title", "x"));
    }
    ~GridFixture() { frame->Destroy(); }
};
} // namespace

TEST(DialogHelpersTest, HideSubPropertyHidesAndShowsTheSubtree)
{
    GridFixture f;
    HideSubProperty(f.grid, "Database", "Table", true);
    EXPECT_TRUE(f.table->HasFlag(wxPG_PROP_HIDDEN));
    EXPECT_TRUE(f.column->HasFlag(wxPG_PROP_HIDDEN));
    EXPECT_FALSE(f.grid->GetPropertyByName("Database")->Item(0)->HasFlag(wxPG_PROP_HIDDEN));

    HideSubProperty(f.grid, "Database", "Table", false);
    EXPECT_FALSE(f.table->HasFlag(wxPG_PROP_HIDDEN));
    EXPECT_FALSE(f.column->HasFlag(wxPG_PROP_HIDDEN));
}

TEST(DialogHelpersTest, HideSubPropertyWithUnknownNamesChangesNothing)
{
    GridFixture f;
    HideSubProperty(f.grid, "Nothing", "Table", true);
    HideSubProperty(f.grid, "Database", "Nothing", true);
    HideSubProperty(nullptr, "Database", "Table", true);
    EXPECT_FALSE(f.table->HasFlag(wxPG_PROP_HIDDEN));
}

TEST(DialogHelpersTest, RefreshSiblingsOfTopLevelAndDetachedProperties)
{
    GridFixture f;
    // A top-level property's parent is the grid's root: all top-level
    // properties are refreshed. A detached property has no grid.
    RefreshSiblingProperties(f.grid->GetPropertyByName("Title"));
    RefreshSiblingProperties(f.column);
    wxStringProperty detached("Alone", "Alone", "");
    RefreshSiblingProperties(&detached);
    RefreshSiblingProperties(nullptr);
    EXPECT_EQ(f.grid->GetPropertyByName("Title")->GetValueAsString(), "x");
}
