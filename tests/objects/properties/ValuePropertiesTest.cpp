#include "PropertyGridFixture.h"

#include "../ObjectTestSite.h"
#include "objects/properties/wxFilePropertyEx.h"
#include "objects/properties/wxLinkProperty.h"
#include "objects/properties/wxPointProperty.h"
#include "objects/properties/wxSizeProperty.h"

#include <wx/valtext.h>

namespace
{
wxSize SizeOf(const wxPGProperty* property)
{
    return wxSizeRefFromVariant(property->GetValue());
}

wxPoint PointOf(const wxPGProperty* property)
{
    return wxPointRefFromVariant(property->GetValue());
}
} // namespace

// ---------------------------------------------------------------------------
// File property

TEST_F(PropertyGridFixture, file_web_address_typed_in_capitals_is_kept_as_typed)
{
    wxFilePropertyEx* property = new wxFilePropertyEx("File", "File", "/tmp/pictures/old.png");
    grid->Append(property);
    const wxString address = "HTTPS://Example.com/images/photo.png?size=2";
    wxVariant value;
    ASSERT_TRUE(property->StringToValue(value, address, 0));
    EXPECT_EQ(value.GetString(), address);
    grid->SetPropertyValue(property, address);
    EXPECT_EQ(property->GetValueAsString(0), address);
    EXPECT_EQ(property->GetValueAsString(wxPG_FULL_VALUE), address);
}

TEST_F(PropertyGridFixture, file_local_paths_follow_the_toolkit_rules)
{
    wxFilePropertyEx* property = new wxFilePropertyEx("File", "File", "/tmp/pictures/old.png");
    grid->Append(property);
    // Shown by name; a typed name replaces the name in the same folder.
    EXPECT_EQ(property->GetValueAsString(0), "old.png");
    wxVariant value = property->GetValue();
    ASSERT_TRUE(property->StringToValue(value, "new.png", 0));
    EXPECT_EQ(wxFileName(value.GetString()).GetFullPath(), wxFileName("/tmp/pictures/new.png").GetFullPath());
    // The same name is no change.
    value = property->GetValue();
    EXPECT_FALSE(property->StringToValue(value, "old.png", 0));
}

TEST_F(PropertyGridFixture, file_validator_accepts_angle_brackets_and_refuses_wildcards_and_quotes)
{
    wxFilePropertyEx property("File", "File");
    wxTextValidator* validator = wxDynamicCast(property.GetValidator(), wxTextValidator);
    ASSERT_NE(validator, nullptr);
    EXPECT_EQ(validator, wxDynamicCast(wxFilePropertyEx().GetValidator(), wxTextValidator));
    EXPECT_TRUE(validator->IsValid("a<b>.txt").empty());
    for (const char* text : {"a?.txt", "*.txt", "a|b", "say\"hi\""})
        EXPECT_FALSE(validator->IsValid(text).empty()) << text;
}

// ---------------------------------------------------------------------------
// Size and point

TEST_F(PropertyGridFixture, size_height_child_change_keeps_the_width)
{
    wxSizeProperty* property = new wxSizeProperty("Size", "Size", wxSize(100, 50));
    grid->Append(property);
    ASSERT_EQ(property->GetChildCount(), 2u);
    EXPECT_EQ(property->Item(0)->GetBaseName(), "Width");
    EXPECT_EQ(property->Item(1)->GetBaseName(), "Height");

    grid->ChangePropertyValue(property->Item(1), 80L);
    EXPECT_EQ(SizeOf(property), wxSize(100, 80));
    EXPECT_EQ(property->Item(0)->GetValue().GetLong(), 100);
    EXPECT_EQ(changes, 1);

    wxVariant value = property->GetValue();
    wxVariant child(7L);
    EXPECT_EQ(wxSizeRefFromVariant(property->ChildChanged(value, 0, child)), wxSize(7, 80));
    EXPECT_EQ(wxSizeRefFromVariant(property->ChildChanged(value, 2, child)), wxSize(100, 80));
}

TEST_F(PropertyGridFixture, size_and_point_children_follow_a_new_value)
{
    wxSizeProperty* size = new wxSizeProperty("Size", "Size", wxSize(1, 2));
    wxPointProperty* point = new wxPointProperty("Position", "Position", wxPoint(3, 4));
    grid->Append(size);
    grid->Append(point);
    grid->SetPropertyValue(size, WXVARIANT(wxSize(30, 40)));
    grid->SetPropertyValue(point, WXVARIANT(wxPoint(-5, 6)));
    EXPECT_EQ(size->Item(0)->GetValue().GetLong(), 30);
    EXPECT_EQ(size->Item(1)->GetValue().GetLong(), 40);
    EXPECT_EQ(point->Item(0)->GetBaseName(), "X");
    EXPECT_EQ(point->Item(0)->GetValue().GetLong(), -5);
    EXPECT_EQ(point->Item(1)->GetValue().GetLong(), 6);
    EXPECT_EQ(size->GetValueAsString(0), "30; 40");
}

TEST_F(PropertyGridFixture, point_x_child_change_keeps_y)
{
    wxPointProperty* property = new wxPointProperty("Position", "Position", wxPoint(10, 20));
    grid->Append(property);
    grid->ChangePropertyValue(property->Item(0), 15L);
    EXPECT_EQ(PointOf(property), wxPoint(15, 20));
}

TEST_F(PropertyGridFixture, size_and_point_created_by_class_name_hold_zero)
{
    std::unique_ptr<wxObject> size(wxCreateDynamicObject("wxSizeProperty"));
    std::unique_ptr<wxObject> point(wxCreateDynamicObject("wxPointProperty"));
    ASSERT_TRUE(size && point);
    EXPECT_EQ(SizeOf(static_cast<wxPGProperty*>(size.get())), wxSize(0, 0));
    EXPECT_EQ(PointOf(static_cast<wxPGProperty*>(point.get())), wxPoint(0, 0));
    EXPECT_EQ(static_cast<wxPGProperty*>(size.get())->GetChildCount(), 2u);
}

// ---------------------------------------------------------------------------
// Link

namespace
{
class LinkPropertyTest : public PropertyGridFixture
{
protected:
    void SetUp() override
    {
        PropertyGridFixture::SetUp();
        home = site.AddItem("index");
        folder = site.AddItem("docs", nullptr, true);
        guide = site.AddItem("guide", folder);
        contact = site.AddItem("contact");
    }

    wxLinkProperty* Append(const wxString& link, CTessaraPageItem* page)
    {
        wxLinkProperty* property = new wxLinkProperty("URL", wxString::Format("URL%d", ++count), link);
        property->m_document = &site.document;
        property->m_page = &page->m_page;
        grid->Append(property);
        return property;
    }

    ObjectTestSite site;
    CTessaraPageItem* home = nullptr;
    CTessaraPageItem* folder = nullptr;
    CTessaraPageItem* guide = nullptr;
    CTessaraPageItem* contact = nullptr;
    int count = 0;
};
} // namespace

TEST_F(LinkPropertyTest, page_links_show_the_page_address_seen_from_the_property_page)
{
    wxLinkProperty* property = Append(wxString::Format("smartlink://page%05d", contact->m_pageId), home);
    EXPECT_EQ(property->GetValueAsString(0), "./contact.html");
    // The stored value stays the link.
    EXPECT_EQ(property->GetValue().GetString(), wxString::Format("smartlink://page%05d", contact->m_pageId));

    wxLinkProperty* nested = Append(wxString::Format("smartlink://page%05d#top", guide->m_pageId), home);
    EXPECT_EQ(nested->GetValueAsString(0), "./docs/guide.html#top");
}

TEST_F(LinkPropertyTest, other_links_are_shown_unchanged)
{
    for (const char* link : {"smartlink://parent", "mailto:info@example.com", "https://example.com/a", ""})
        EXPECT_EQ(Append(link, home)->GetValueAsString(0), link);
}

TEST_F(LinkPropertyTest, button_opens_the_link_dialog_with_the_view_page_and_applies_its_link)
{
    CountingView view;
    view.SetDocument(&site.document);
    view.pageItem = contact;
    CPropertyServices& services = CPropertyServices::Get();
    services.SetMainFrameProvider([this] { return frame; });
    services.SetViewProvider([&] { return &view; });
    bool restricted = false;
    CTessaraDoc* document = nullptr;
    CTessaraPageItem* pageItem = nullptr;
    wxString given;
    services.SetLinkDialog(
        [&](wxWindow* parent, bool restrictedKinds, CTessaraDoc* doc, CTessaraPageItem* item, wxString& link)
        {
            EXPECT_EQ(parent, frame);
            restricted = restrictedKinds;
            document = doc;
            pageItem = item;
            given = link;
            link = "https://example.com/new";
            return true;
        });

    wxLinkProperty* property = Append("mailto:old@example.com", home);
    property->m_restricted = true;
    ASSERT_TRUE(PressButton(property));
    EXPECT_TRUE(restricted);
    EXPECT_EQ(document, &site.document);
    EXPECT_EQ(pageItem, contact);
    EXPECT_EQ(given, "mailto:old@example.com");
    EXPECT_EQ(property->GetValue().GetString(), "https://example.com/new");
    EXPECT_EQ(changes, 1);
    view.SetDocument(nullptr);
}

TEST_F(LinkPropertyTest, cancelled_link_dialog_changes_nothing)
{
    CountingView view;
    CPropertyServices& services = CPropertyServices::Get();
    services.SetMainFrameProvider([this] { return frame; });
    services.SetViewProvider([&] { return &view; });
    services.SetLinkDialog(
        [](wxWindow*, bool, CTessaraDoc*, CTessaraPageItem*, wxString& link)
        {
            link = "changed";
            return false;
        });
    wxLinkProperty* property = Append("https://example.com/", home);
    ASSERT_TRUE(PressButton(property));
    EXPECT_EQ(property->GetValue().GetString(), "https://example.com/");
    EXPECT_EQ(changes, 0);
}

TEST_F(LinkPropertyTest, link_button_does_nothing_without_an_open_site)
{
    int calls = 0;
    CPropertyServices::Get().SetMainFrameProvider([this] { return frame; });
    CPropertyServices::Get().SetLinkDialog(
        [&](wxWindow*, bool, CTessaraDoc*, CTessaraPageItem*, wxString&)
        {
            ++calls;
            return true;
        });
    wxLinkProperty* property = Append("https://example.com/", home);
    ASSERT_TRUE(PressButton(property));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(changes, 0);
}
