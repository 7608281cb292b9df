// The site layer's link, popup-window and events dialogs, driven through the
// property classes that open them.
#include "tests/objects/ObjectTestSite.h"
#include "tests/objects/properties/PropertyGridFixture.h"

#include "objects/properties/wxEventsProperty.h"
#include "objects/properties/wxLinkProperty.h"
#include "objects/properties/wxPopupWindowProperty.h"
#include "site/EventsDlg.h"
#include "site/LinkDlg.h"
#include "site/LinkText.h"
#include "site/PopupWindowDlg.h"
#include "site/SiteDialogs.h"

#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/propdlg.h>
#include <wx/textctrl.h>

namespace
{
class SiteDialogsTest : public PropertyGridFixture
{
protected:
    void SetUp() override
    {
        PropertyGridFixture::SetUp();
        RegisterSiteDialogs();
        CPropertyServices::Get().SetMainFrameProvider([this] { return frame; });
        home = site.AddItem("index");
        contact = site.AddItem("contact");
    }

    template <typename T> static T* Find(wxWindow* dialog, int id)
    {
        return wxDynamicCast(wxWindow::FindWindowById(id, dialog), T);
    }

    ObjectTestSite site;
    CTessaraPageItem* home = nullptr;
    CTessaraPageItem* contact = nullptr;
};
} // namespace

TEST_F(SiteDialogsTest, popup_dialog_edits_the_property_record_on_ok)
{
    wxPopupWindowProperty* property = new wxPopupWindowProperty("Popup", "Popup");
    property->m_popupWindowInfo.m_Width = "400";
    property->m_popupWindowInfo.m_MenuBar = true;
    grid->Append(property);
    modal.onShow = [](wxDialog* dialog)
    {
        EXPECT_EQ(dialog->GetId(), CPopupWindowDlg::DialogId);
        EXPECT_EQ(dialog->GetTitle(), "Popup Window Settings");
        dialog->TransferDataToWindow();
        EXPECT_EQ(Find<wxTextCtrl>(dialog, 11025)->GetValue(), "400");
        EXPECT_TRUE(Find<wxCheckBox>(dialog, 11124)->GetValue());
        Find<wxTextCtrl>(dialog, 11074)->SetValue("-1");
        Find<wxTextCtrl>(dialog, 11026)->SetValue("abc");
        Find<wxCheckBox>(dialog, 11124)->SetValue(false);
        Find<wxCheckBox>(dialog, 11129)->SetValue(true);
        dialog->TransferDataFromWindow();
        return wxID_OK;
    };
    ASSERT_TRUE(PressButton(property));
    const CPopupWindowInfo& info = property->m_popupWindowInfo;
    EXPECT_EQ(info.m_Left, "-1");
    EXPECT_EQ(info.m_Width, "400");
    EXPECT_EQ(info.m_Height, "abc");
    EXPECT_FALSE(info.m_MenuBar);
    EXPECT_TRUE(info.m_Resizable);
    EXPECT_EQ(changes, 1);
}

TEST_F(SiteDialogsTest, popup_dialog_cancel_after_edits_keeps_the_record)
{
    CPopupWindowInfo options;
    options.m_Top = "5";
    modal.onShow = [](wxDialog* dialog)
    {
        dialog->TransferDataToWindow();
        Find<wxTextCtrl>(dialog, 11075)->SetValue("99");
        dialog->TransferDataFromWindow();
        return wxID_CANCEL;
    };
    EXPECT_FALSE(EditPopupWindowInfo(frame, options));
    EXPECT_EQ(options.m_Top, "5");
}

TEST_F(SiteDialogsTest, events_sheet_shows_the_events_panel_rows_and_keeps_them_on_ok)
{
    CTessaraObject* object = site.Place(home, new CTessaraObject(), "Box1");
    CEventEx event;
    event.m_EventName = "onclick";
    event.m_Action = CEventEx::ActionHide;
    event.m_Target = "Box2";
    object->m_events.Add(event);
    wxEventsProperty* property = new wxEventsProperty("Events", "Events");
    property->m_object = object;
    property->m_document = &site.document;
    property->m_pageItem = home;
    grid->Append(property);

    modal.onShow = [&](wxDialog* dialog)
    {
        wxPropertySheetDialog* sheet = wxDynamicCast(dialog, wxPropertySheetDialog);
        EXPECT_NE(sheet, nullptr);
        if (!sheet)
            return wxID_CANCEL;
        EXPECT_EQ(sheet->GetBookCtrl()->GetPageCount(), 1u);
        EXPECT_EQ(sheet->GetBookCtrl()->GetPageText(0), "Events");
        CEventsDlg* panel = wxDynamicCast(sheet->GetBookCtrl()->GetPage(0), CEventsDlg);
        EXPECT_NE(panel, nullptr);
        if (!panel)
            return wxID_CANCEL;
        EXPECT_EQ(panel->m_Document, &site.document);
        EXPECT_EQ(panel->m_Page, home);
        EXPECT_EQ(panel->m_List->GetItemCount(), 1);
        EXPECT_EQ(panel->m_List->GetItemText(0, 0), "onclick");
        EXPECT_EQ(panel->m_List->GetItemText(0, 2), "Box2");
        // The rows own their copies: editing a row's event is what OK keeps.
        reinterpret_cast<CEventEx*>(panel->m_List->GetItemData(0))->m_Target = "Box3";
        return wxID_OK;
    };
    ASSERT_TRUE(PressButton(property));
    ASSERT_EQ(object->m_events.GetCount(), 1u);
    EXPECT_EQ(object->m_events[0].m_Target, "Box3");
    EXPECT_EQ(changes, 1);
}

TEST_F(SiteDialogsTest, events_panel_of_a_slider_shows_its_two_actions)
{
    CEventsDlg panel(frame, wxID_ANY);
    panel.m_ObjectKind = CEventsDlg::KindSlider;
    CEventEx setValue;
    setValue.m_Action = 0;
    CEventEx custom;
    custom.m_Action = 4;
    panel.m_Events.Add(setValue);
    panel.m_Events.Add(custom);
    panel.FillEventList();
    EXPECT_EQ(panel.m_List->GetItemText(0, 1), "Set Value");
    EXPECT_EQ(panel.m_List->GetItemText(1, 1), "Custom Code");
    panel.m_Events.Clear();
    panel.CollectEvents();
    EXPECT_EQ(panel.m_Events.GetCount(), 2u);
}

// ---------------------------------------------------------------------------
// Link dialog

TEST(LinkText, link_kinds_by_scheme)
{
    const struct
    {
        const char* scheme;
        int kind;
    } cases[] = {{"mailto", 2}, {"file", 3},     {"smartlink", 4}, {"facetime", 5}, {"tel", 6},    {"sms", 7},
                 {"skype", 8},  {"whatsapp", 9}, {"http", 0},      {"https", 0},    {"MAILTO", 0}, {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(GetLinkTypeFromScheme(c.scheme), c.kind) << c.scheme;
}

TEST_F(SiteDialogsTest, link_dialog_round_trips_the_link_forms_unchanged)
{
    const wxString page = wxString::Format("smartlink://page%05d", contact->m_pageId);
    const struct
    {
        wxString link;
        wxString target;
        int kind;
    } cases[] = {
        {"https://example.com/a?b=1", "_blank", LINK_WEB_SITE},
        {"mailto:info@example.com", "", LINK_EMAIL},
        {"tel:+4912345", "", LINK_PHONE},
        {"smartlink://previous", "", LINK_SMART},
        {page, "_self", LINK_PAGE},
        {page + "?lang=en#top", "", LINK_PAGE},
        {"javascript:popupwnd('" + page + "','no','no','no','yes','yes','no','-1','-1','400','300')", "_self",
         LINK_PAGE},
        {"javascript:displaylightbox('./gallery.html',{width:250,height:250})", "", LINK_WEB_SITE},
    };
    for (const auto& c : cases)
    {
        CLinkDlg dialog(frame, false, false, CLinkDlg::DialogId, "Link");
        dialog.m_document = &site.document;
        dialog.m_pageItem = home;
        dialog.m_link = c.link;
        dialog.m_target = c.target;
        dialog.ParseLink();
        EXPECT_EQ(dialog.m_linkKind, c.kind) << c.link;
        dialog.TransferDataToWindow();
        dialog.TransferDataFromWindow();
        dialog.BuildLink();
        EXPECT_EQ(dialog.m_link, c.link);
    }
}

TEST_F(SiteDialogsTest, link_dialog_reads_the_popup_options_and_page_parameters)
{
    CLinkDlg dialog(frame, false, false, CLinkDlg::DialogId, "Link");
    dialog.m_document = &site.document;
    dialog.m_link = wxString::Format(
        "javascript:popupwnd('smartlink://page%05d?lang=en#top','yes','no','no','yes','no','no','-1','5','400','300')",
        contact->m_pageId);
    dialog.ParseLink();
    EXPECT_EQ(dialog.m_targetIndex, TARGET_POPUP);
    EXPECT_EQ(dialog.m_linkKind, LINK_PAGE);
    EXPECT_EQ(dialog.m_urlParameters, "lang=en");
    EXPECT_EQ(dialog.m_link, wxString::Format("smartlink://page%05d#top", contact->m_pageId));
    EXPECT_TRUE(dialog.m_popupWindowInfo.m_ToolBar);
    EXPECT_TRUE(dialog.m_popupWindowInfo.m_Resizable);
    EXPECT_FALSE(dialog.m_popupWindowInfo.m_MenuBar);
    EXPECT_EQ(dialog.m_popupWindowInfo.m_Top, "5");
    EXPECT_EQ(dialog.m_popupWindowInfo.m_Height, "300");
    // Typed parameters lose a leading "?".
    dialog.m_parametersText->ChangeValue("?a=1?b=2");
    dialog.m_targetIndex = TARGET_SAME_WINDOW;
    dialog.BuildLink();
    EXPECT_EQ(dialog.m_link, wxString::Format("smartlink://page%05d?a=1b=2#top", contact->m_pageId));
}

TEST_F(SiteDialogsTest, restricted_link_dialog_offers_web_sites_and_pages_only)
{
    CLinkDlg dialog(frame, false, true, CLinkDlg::DialogId, "Link");
    ASSERT_NE(dialog.m_linkKindChoice, nullptr);
    EXPECT_EQ(dialog.m_linkKindChoice->GetCount(), 2u);
    EXPECT_EQ(dialog.m_linkKindChoice->GetString(0), "Web Site");
    EXPECT_EQ(dialog.m_linkKindChoice->GetString(1), "Page in this project");
    EXPECT_EQ(dialog.m_parametersText, nullptr);
    EXPECT_EQ(dialog.m_targetChoice, nullptr);
    // A link of another kind is shown as a web address, and kept.
    dialog.m_link = "mailto:info@example.com";
    dialog.ParseLink();
    EXPECT_EQ(dialog.m_linkKind, LINK_WEB_SITE);
    dialog.TransferDataToWindow();
    dialog.TransferDataFromWindow();
    dialog.BuildLink();
    EXPECT_EQ(dialog.m_link, "mailto:info@example.com");
}

TEST_F(SiteDialogsTest, link_property_button_opens_the_restricted_dialog_and_applies_a_typed_address)
{
    CountingView view;
    view.SetDocument(&site.document);
    view.pageItem = home;
    CPropertyServices::Get().SetViewProvider([&] { return &view; });
    wxLinkProperty* property = new wxLinkProperty("Destination Page", "Destination Page", "https://old.example.com/");
    property->m_document = &site.document;
    property->m_page = &home->m_page;
    property->m_restricted = true;
    grid->Append(property);
    int kinds = 0;
    modal.onShow = [&](wxDialog* dialog)
    {
        CLinkDlg* link = wxDynamicCast(dialog, CLinkDlg);
        EXPECT_NE(link, nullptr);
        if (!link)
            return wxID_CANCEL;
        EXPECT_EQ(link->GetTitle(), "Link");
        EXPECT_FALSE(link->m_showAppearance);
        kinds = link->m_linkKindChoice->GetCount();
        dialog->TransferDataToWindow();
        link->m_urlText->SetValue("https://new.example.com/");
        dialog->TransferDataFromWindow();
        return wxID_OK;
    };
    ASSERT_TRUE(PressButton(property));
    EXPECT_EQ(kinds, 2);
    EXPECT_EQ(property->GetValue().GetString(), "https://new.example.com/");
    EXPECT_EQ(changes, 1);
    view.SetDocument(nullptr);
}
