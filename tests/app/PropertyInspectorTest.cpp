// The Property Inspector on the main frame: what its page shows and when it
// is rebuilt, the cheap value refreshes after moves, the Margin pane reload,
// a changed value with its one undo step, and copying and pasting values as
// text.
#include "objects/images/WebImage.h"
#include "objects/properties/wxColourPropertyCvx.h"
#include "objects/shapes/WebShape.h"
#include "tests/app/FrameWithSite.h"

#include <wx/clipbrd.h>
#include <wx/menu.h>
#include <wx/propgrid/manager.h>

namespace
{

struct InspectorFixture : FrameWithSite
{
    wxPropertyGridPage* Properties() const { return frame->m_propertyGrid->GetPage(0); }
    wxPGProperty* Find(const wxString& name) const { return Properties()->GetPropertyByName(name); }
    void Send(wxEventType type, wxPGProperty* property)
    {
        wxPropertyGridEvent event(type, CMainFrame::ID_PROPERTY_GRID);
        event.SetProperty(property);
        event.SetEventObject(frame->m_propertyGrid->GetGrid());
        frame->ProcessWindowEvent(event);
    }
};

TEST_F(InspectorFixture, same_object_again_rebuilds_nothing_and_the_first_of_several_is_shown)
{
    CWebShape* shape = Place(new CWebShape(), wxRect(0, 0, 10, 10));
    CWebImage* image = Place(new CWebImage(), wxRect(50, 0, 10, 10));
    Select({image, shape});
    frame->UpdatePropertyInspector(nullptr);
    EXPECT_EQ(frame->m_inspectedObject, image);
    EXPECT_EQ(frame->m_contextToolbar, 1);

    wxPGProperty* position = Find(_("Position"));
    ASSERT_NE(position, nullptr);
    Properties()->SetPropertyValue(position, WXVARIANT(wxPoint(7, 7)));
    frame->m_contextToolbar = 5;
    frame->UpdatePropertyInspector(nullptr);
    // Not rebuilt: the grid keeps its value and the toolbar is not asked.
    EXPECT_EQ(Find(_("Position")), position);
    EXPECT_EQ(frame->m_contextToolbar, 5);

    Select({shape});
    frame->UpdatePropertyInspector(view);
    EXPECT_EQ(frame->m_inspectedObject, shape);
    EXPECT_EQ(frame->m_contextToolbar, 0);

    view->ClearSelection();
    frame->UpdatePropertyInspector(nullptr);
    EXPECT_EQ(frame->m_inspectedObject, nullptr);
    EXPECT_NE(Find(_("Title")), nullptr);
}

TEST_F(InspectorFixture, margin_panel_reloads_only_while_its_pane_is_shown)
{
    CWebShape* shape = Place(new CWebShape(), wxRect(0, 0, 10, 10));
    std::vector<CTessaraObject*> loads;
    frame->loadMarginPanel = [&](CTessaraObject* object) { loads.push_back(object); };
    Select({shape});
    frame->UpdatePropertyInspector(nullptr);
    frame->UpdatePropertyInspector(nullptr);
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0], shape);

    frame->m_auiManager.GetPane("Margin").Hide();
    frame->UpdatePropertyInspector(nullptr);
    EXPECT_EQ(loads.size(), 2u);

    frame->m_auiManager.GetPane("Margin").Show();
    view->ClearSelection();
    frame->UpdatePropertyInspector(nullptr);
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_EQ(loads[2], nullptr);
}

TEST_F(InspectorFixture, moves_refresh_position_and_size_without_an_undo_step)
{
    CWebShape* shape = Place(new CWebShape(), wxRect(0, 0, 10, 10));
    Select({shape});
    frame->UpdatePropertyInspector(nullptr);
    const size_t snapshots = page->m_page.GetUndoCount();
    shape->m_rect = wxRect(33, 44, 55, 66);
    frame->UpdateObjectGeometryProperties(shape);
    wxPoint point;
    point << Find(_("Position"))->GetValue();
    wxSize size;
    size << Find(_("Size"))->GetValue();
    EXPECT_EQ(point, wxPoint(33, 44));
    EXPECT_EQ(size, wxSize(55, 66));
    EXPECT_EQ(page->m_page.GetUndoCount(), snapshots);

    view->ClearSelection();
    frame->UpdatePropertyInspector(nullptr);
    page->m_page.m_width = 1234;
    frame->UpdatePageSizeProperties(page);
    wxPGProperty* width = Find(_("Width"));
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->GetValue().GetLong(), 1234);
}

TEST_F(InspectorFixture, clearing_a_focus_or_background_colour_changes_nothing)
{
    CWebShape* shape = Place(new CWebShape(), wxRect(0, 0, 10, 10));
    Select({shape});
    frame->UpdatePropertyInspector(nullptr);
    struct Case
    {
        const char* name;
        bool cleared;
        bool applied;
    };
    const Case cases[] = {
        {"Focus State Color", true, false},
        {"Background Color ", true, false},
        {"Focus State Color", false, true},
        {"Unused Color", true, true},
    };
    for (const Case& test : cases)
    {
        auto* colour = new wxColourPropertyCvx(wxGetTranslation(test.name), wxGetTranslation(test.name), *wxRED);
        Properties()->Append(colour);
        if (test.cleared)
            colour->SetValue(wxVariant());
        document->Modify(false);
        const size_t snapshots = page->m_page.GetUndoCount();
        Send(wxEVT_PG_CHANGED, colour);
        EXPECT_EQ(page->m_page.GetUndoCount(), snapshots + (test.applied ? 1 : 0)) << test.name;
        EXPECT_EQ(document->IsModified(), test.applied) << test.name;
        Properties()->DeleteProperty(colour);
    }
}

TEST_F(InspectorFixture, copy_and_paste_move_a_value_as_text_with_one_undo_step)
{
    page->m_page.m_title = "Home";
    frame->UpdatePropertyInspector(nullptr);
    wxPGProperty* title = Find(_("Title"));
    ASSERT_NE(title, nullptr);

    int choice = wxID_COPY;
    frame->choosePropertyAction = [&](wxMenu& menu)
    {
        EXPECT_EQ(menu.GetMenuItemCount(), 2u);
        return choice;
    };
    Send(wxEVT_PG_DOUBLE_CLICK, title);
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTextDataObject copied;
    EXPECT_TRUE(wxTheClipboard->GetData(copied));
    EXPECT_EQ(copied.GetText(), "Home");
    wxTheClipboard->SetData(new wxTextDataObject("About us"));
    wxTheClipboard->Close();

    const size_t snapshots = page->m_page.GetUndoCount();
    choice = wxID_PASTE;
    Send(wxEVT_PG_DOUBLE_CLICK, Find(_("Title")));
    EXPECT_EQ(page->m_page.m_title, "About us");
    EXPECT_EQ(page->m_page.GetUndoCount(), snapshots + 1);

    // A picture on the clipboard is no text: nothing changes.
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxBitmapDataObject(wxBitmap(4, 4)));
    wxTheClipboard->Close();
    Send(wxEVT_PG_DOUBLE_CLICK, Find(_("Title")));
    EXPECT_EQ(page->m_page.m_title, "About us");
    EXPECT_EQ(page->m_page.GetUndoCount(), snapshots + 1);

    // Closing the menu without a choice does nothing.
    choice = wxID_NONE;
    Send(wxEVT_PG_DOUBLE_CLICK, Find(_("Title")));
    EXPECT_EQ(page->m_page.m_title, "About us");
}

} // namespace
