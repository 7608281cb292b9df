#include "PropertyGridFixture.h"

#include "../ObjectTestSite.h"
#include "objects/forms/ConditionsDlg.h"
#include "objects/forms/ValidateCheckboxDlg.h"
#include "objects/forms/ValidateComboboxDlg.h"
#include "objects/forms/ValidateDlg.h"
#include "objects/forms/ValidateFileUploadDlg.h"
#include "objects/forms/ValidatedField.h"
#include "objects/forms/WebEditbox.h"
#include "objects/properties/wxConditionsProperty.h"
#include "objects/properties/wxEventsProperty.h"
#include "objects/properties/wxPopupWindowProperty.h"
#include "objects/properties/wxValidateProperty.h"

#include <wx/bookctrl.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/propdlg.h>
#include <wx/textctrl.h>

namespace
{
CEventEx MakeEvent(const wxString& name, int action, const wxString& target)
{
    CEventEx event;
    event.m_EventName = name;
    event.m_Action = action;
    event.m_Target = target;
    return event;
}

CCondition MakeCondition(const wxString& test, int action, const wxString& target)
{
    CCondition condition;
    condition.m_Condition = test;
    condition.m_Action = action;
    condition.m_Target = target;
    return condition;
}

// A stand-in for the site layer's events panel: it records what it was given
// and, on CollectEvents, returns its list as edited by the test.
class FakeEventsPanel : public wxPanel, public CEventsPanelAccess
{
public:
    explicit FakeEventsPanel(wxWindow* parent) : wxPanel(parent) {}

    wxWindow* GetPanelWindow() override { return this; }
    void SetEventOwner(CTessaraDoc* doc, CTessaraPageItem* item, int kind) override
    {
        document = doc;
        pageItem = item;
        objectKind = kind;
    }
    CEventExArray& GetEventList() override { return events; }
    void FillEventList() override { filled = events.GetCount(); }
    void CollectEvents() override { ++collected; }

    CEventExArray events;
    CTessaraDoc* document = nullptr;
    CTessaraPageItem* pageItem = nullptr;
    int objectKind = 0;
    size_t filled = 0;
    int collected = 0;
};

// A form field that keeps a small set of validation settings of each kind.
class TestField : public CTessaraObject, public CValidatedField
{
public:
    bool ExchangeValidation(CValidateDlg& dialog, bool toDialog) override
    {
        editBoxFlag = dialog.m_bEditbox;
        Exchange(dialog.m_nMode, mode, toDialog);
        Exchange(dialog.m_strErrorText, error, toDialog);
        Exchange(dialog.m_bRequired, required, toDialog);
        Exchange(dialog.m_nMatchId, matchId, toDialog);
        return true;
    }
    bool ExchangeValidation(CValidateCheckboxDlg& dialog, bool toDialog) override
    {
        Exchange(dialog.m_nMode, mode, toDialog);
        Exchange(dialog.m_strErrorText, error, toDialog);
        Exchange(dialog.m_bRequired, required, toDialog);
        return true;
    }

    template <typename D, typename F> static void Exchange(D& dialogValue, F& fieldValue, bool toDialog)
    {
        if (toDialog)
            dialogValue = fieldValue;
        else
            fieldValue = dialogValue;
    }

    int mode = 0;
    wxString error = "old message";
    bool required = false;
    wxIntPtr matchId = -1;
    bool editBoxFlag = true;
};

class CollectionPropertyTest : public PropertyGridFixture
{
protected:
    void SetUp() override
    {
        PropertyGridFixture::SetUp();
        page = site.AddItem("index");
        object = site.Place(page, new TestField(), "Field1");
        CPropertyServices::Get().SetMainFrameProvider([this] { return frame; });
    }

    template <typename P> P* Append(P* property)
    {
        property->m_document = &site.document;
        property->m_pageItem = page;
        grid->Append(property);
        return property;
    }

    ObjectTestSite site;
    CTessaraPageItem* page = nullptr;
    TestField* object = nullptr;
};
} // namespace

TEST_F(CollectionPropertyTest, cells_show_collection_and_cannot_be_typed_into)
{
    wxPGProperty* properties[] = {
        new wxEventsProperty("Events", "Events"), new wxValidateProperty("Validation", "Validation"),
        new wxConditionsProperty("Conditions", "Conditions"), new wxPopupWindowProperty("Popup", "Popup")};
    for (wxPGProperty* property : properties)
    {
        grid->Append(property);
        EXPECT_EQ(property->GetValueAsString(0), "(Collection)");
        wxVariant other("anything");
        EXPECT_EQ(property->ValueToString(other, wxPG_FULL_VALUE), "(Collection)");
        EXPECT_TRUE(property->HasFlag(wxPG_PROP_NOEDITOR));
        grid->SelectProperty(property, true);
        wxTextCtrl* text = wxDynamicCast(grid->GetEditorControl(), wxTextCtrl);
        // No text to type into, only the button.
        EXPECT_TRUE(!text || !text->IsEditable());
        EXPECT_NE(grid->GetEditorControlSecondary(), nullptr);
    }
}

TEST_F(CollectionPropertyTest, created_by_class_name)
{
    for (const char* name : {"wxEventsProperty", "wxValidateProperty", "wxConditionsProperty", "wxPopupWindowProperty"})
    {
        std::unique_ptr<wxObject> created(wxCreateDynamicObject(name));
        wxPGProperty* property = wxDynamicCast(created.get(), wxPGProperty);
        ASSERT_NE(property, nullptr) << name;
        EXPECT_EQ(property->GetLabel(), wxString()) << name;
    }
}

// ---------------------------------------------------------------------------
// Events

TEST_F(CollectionPropertyTest, events_ok_replaces_the_object_events_with_the_panel_events)
{
    object->m_events.Add(MakeEvent("onclick", CEventEx::ActionShow, "Box1"));
    FakeEventsPanel* panel = nullptr;
    CPropertyServices::Get().SetEventsPanelFactory(
        [&](wxWindow* book)
        {
            panel = new FakeEventsPanel(book);
            return panel;
        });
    bool isSheet = false;
    wxString title;
    modal.onShow = [&](wxDialog* dialog)
    {
        isSheet = wxDynamicCast(dialog, wxPropertySheetDialog) != nullptr;
        title = dialog->GetTitle();
        panel->events.Add(MakeEvent("onmouseover", CEventEx::ActionHide, "Box2"));
        return wxID_OK;
    };
    wxEventsProperty* property = Append(new wxEventsProperty("Events", "Events"));
    property->m_object = object;
    property->m_objectKind = 16005;

    ASSERT_TRUE(PressButton(property));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->document, &site.document);
    EXPECT_EQ(panel->pageItem, page);
    EXPECT_EQ(panel->objectKind, 16005);
    EXPECT_EQ(panel->filled, 1u);
    EXPECT_EQ(panel->collected, 1);
    EXPECT_TRUE(isSheet);
    EXPECT_EQ(title, "Events");

    ASSERT_EQ(object->m_events.GetCount(), 2u);
    EXPECT_EQ(object->m_events[0].m_EventName, "onclick");
    EXPECT_EQ(object->m_events[1].m_EventName, "onmouseover");
    EXPECT_EQ(object->m_events[1].m_Target, "Box2");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(property->GetValue().GetString(), wxString());
}

TEST_F(CollectionPropertyTest, events_ok_without_changes_still_replaces_the_list_and_reports_it)
{
    object->m_events.Add(MakeEvent("onclick", CEventEx::ActionShow, "Box1"));
    CPropertyServices::Get().SetEventsPanelFactory([](wxWindow* book) { return new FakeEventsPanel(book); });
    modal.onShow = [](wxDialog*) { return wxID_OK; };
    wxEventsProperty* property = Append(new wxEventsProperty("Events", "Events"));
    property->m_object = object;

    ASSERT_TRUE(PressButton(property));
    ASSERT_EQ(object->m_events.GetCount(), 1u);
    EXPECT_EQ(object->m_events[0].m_EventName, "onclick");
    EXPECT_EQ(changes, 1);
}

TEST_F(CollectionPropertyTest, events_on_the_page_sheet_edit_the_page_events)
{
    page->m_page.m_events.Add(MakeEvent("onload", CEventEx::ActionJavascript, ""));
    FakeEventsPanel* panel = nullptr;
    CPropertyServices::Get().SetEventsPanelFactory(
        [&](wxWindow* book)
        {
            panel = new FakeEventsPanel(book);
            return panel;
        });
    modal.onShow = [&](wxDialog*)
    {
        panel->events.RemoveAt(0);
        panel->events.Add(MakeEvent("onscroll", CEventEx::ActionShow, "Top"));
        return wxID_OK;
    };
    wxEventsProperty* property = Append(new wxEventsProperty("Events", "Events"));
    property->m_objectKind = 16000;

    ASSERT_TRUE(PressButton(property));
    EXPECT_EQ(panel->objectKind, 16000);
    ASSERT_EQ(page->m_page.m_events.GetCount(), 1u);
    EXPECT_EQ(page->m_page.m_events[0].m_EventName, "onscroll");
    EXPECT_TRUE(object->m_events.IsEmpty());
    EXPECT_EQ(changes, 1);
}

TEST_F(CollectionPropertyTest, events_cancel_leaves_the_list_and_sends_nothing)
{
    object->m_events.Add(MakeEvent("onclick", CEventEx::ActionShow, "Box1"));
    FakeEventsPanel* panel = nullptr;
    CPropertyServices::Get().SetEventsPanelFactory(
        [&](wxWindow* book)
        {
            panel = new FakeEventsPanel(book);
            return panel;
        });
    modal.onShow = [&](wxDialog*)
    {
        panel->events.Clear();
        return wxID_CANCEL;
    };
    wxEventsProperty* property = Append(new wxEventsProperty("Events", "Events"));
    property->m_object = object;

    ASSERT_TRUE(PressButton(property));
    EXPECT_EQ(modal.shown, 1);
    EXPECT_EQ(panel->collected, 0);
    ASSERT_EQ(object->m_events.GetCount(), 1u);
    EXPECT_EQ(object->m_events[0].m_EventName, "onclick");
    EXPECT_EQ(changes, 0);
}

TEST_F(CollectionPropertyTest, events_without_a_panel_or_an_owner_do_nothing)
{
    wxEventsProperty* property = new wxEventsProperty("Events", "Events");
    grid->Append(property);
    CPropertyServices::Get().SetEventsPanelFactory([](wxWindow* book) { return new FakeEventsPanel(book); });
    ASSERT_TRUE(PressButton(property));
    EXPECT_EQ(modal.shown, 0);

    CPropertyServices::Get().SetEventsPanelFactory(nullptr);
    property->m_object = object;
    ASSERT_TRUE(PressButton(property));
    EXPECT_EQ(modal.shown, 0);
    EXPECT_EQ(changes, 0);
}

TEST_F(CollectionPropertyTest, events_store_replaces_the_list_with_copies)
{
    wxEventsProperty property("Events", "Events");
    CEventExArray edited;
    edited.Add(MakeEvent("onblur", CEventEx::ActionHide, "A"));
    EXPECT_FALSE(property.StoreEvents(edited));
    property.m_object = object;
    object->m_events.Add(MakeEvent("onclick", CEventEx::ActionShow, "B"));
    ASSERT_TRUE(property.StoreEvents(edited));
    ASSERT_EQ(object->m_events.GetCount(), 1u);
    EXPECT_EQ(object->m_events[0].m_EventName, "onblur");
    EXPECT_NE(&object->m_events[0], &edited[0]);
    // Storing the list into itself keeps it.
    ASSERT_TRUE(property.StoreEvents(object->m_events));
    EXPECT_EQ(object->m_events.GetCount(), 1u);
}

// ---------------------------------------------------------------------------
// Validation

TEST_F(CollectionPropertyTest, validation_with_the_default_kind_or_no_object_does_nothing)
{
    wxValidateProperty* property = Append(new wxValidateProperty("Validation", "Validation"));
    ASSERT_TRUE(PressButton(property));
    property->m_object = object;
    ASSERT_TRUE(PressButton(property));
    EXPECT_EQ(property->m_objectKind, 16003);
    EXPECT_EQ(modal.shown, 0);
    EXPECT_EQ(changes, 0);
}

TEST_F(CollectionPropertyTest, validation_of_a_text_area_tells_the_dialog_it_is_no_edit_box)
{
    wxValidateProperty* property = Append(new wxValidateProperty("Validation", "Validation"));
    property->m_object = object;
    property->m_objectKind = wxValidateProperty::KindTextArea;
    CValidateDlg* seen = nullptr;
    modal.onShow = [&](wxDialog* dialog)
    {
        seen = wxDynamicCast(dialog, CValidateDlg);
        if (!seen)
            return wxID_CANCEL;
        EXPECT_EQ(seen->GetTitle(), "Validation Properties");
        EXPECT_FALSE(seen->m_bEditbox);
        EXPECT_EQ(seen->m_pPageItem, page);
        EXPECT_EQ(seen->m_strErrorText, "old message");
        seen->m_strErrorText = "Please fill in";
        seen->m_bRequired = true;
        return wxID_OK;
    };
    ASSERT_TRUE(PressButton(property));
    ASSERT_NE(seen, nullptr);
    EXPECT_FALSE(object->editBoxFlag);
    EXPECT_EQ(object->error, "Please fill in");
    EXPECT_TRUE(object->required);
    EXPECT_EQ(changes, 1);
}

TEST_F(CollectionPropertyTest, validation_cancel_leaves_the_field_unchanged)
{
    wxValidateProperty* property = Append(new wxValidateProperty("Validation", "Validation"));
    property->m_object = object;
    property->m_objectKind = wxValidateProperty::KindCheckbox;
    modal.onShow = [&](wxDialog* dialog)
    {
        CValidateCheckboxDlg* checkbox = wxDynamicCast(dialog, CValidateCheckboxDlg);
        EXPECT_NE(checkbox, nullptr);
        if (checkbox)
        {
            EXPECT_EQ(checkbox->GetTitle(), "Validate");
            checkbox->m_strErrorText = "edited";
        }
        return wxID_CANCEL;
    };
    ASSERT_TRUE(PressButton(property));
    EXPECT_EQ(modal.shown, 1);
    EXPECT_EQ(object->error, "old message");
    EXPECT_EQ(changes, 0);
}

TEST_F(CollectionPropertyTest, validation_of_a_field_without_settings_for_the_dialog_does_nothing)
{
    wxValidateProperty* property = Append(new wxValidateProperty("Validation", "Validation"));
    property->m_object = object;
    property->m_objectKind = wxValidateProperty::KindFileUpload;
    ASSERT_TRUE(PressButton(property));
    CTessaraObject plain;
    property->m_object = &plain;
    property->m_objectKind = wxValidateProperty::KindEditBox;
    ASSERT_TRUE(PressButton(property));
    EXPECT_EQ(modal.shown, 0);
}

TEST_F(CollectionPropertyTest, edit_field_dialog_lists_the_edit_fields_of_the_page_for_matching)
{
    CWebEditbox* first = site.Place(page, new CWebEditbox(), "Name");
    CWebEditbox* second = site.Place(page, new CWebEditbox(), "Email");
    object->matchId = second->m_id;
    wxValidateProperty* property = Append(new wxValidateProperty("Validation", "Validation"));
    property->m_object = object;
    property->m_objectKind = wxValidateProperty::KindEditBox;
    wxArrayString entries;
    int selected = -1;
    modal.onShow = [&](wxDialog* dialog)
    {
        CValidateDlg* validate = wxDynamicCast(dialog, CValidateDlg);
        if (!validate)
            return wxID_CANCEL;
        EXPECT_TRUE(validate->m_bEditbox);
        entries = validate->m_pMatchChoice->GetStrings();
        selected = validate->m_pMatchChoice->GetSelection();
        // Choosing "(None)" clears the match.
        validate->m_pMatchChoice->SetSelection(0);
        wxCommandEvent choice(wxEVT_CHOICE, validate->m_pMatchChoice->GetId());
        choice.SetEventObject(validate->m_pMatchChoice);
        choice.SetInt(0);
        validate->m_pMatchChoice->GetEventHandler()->ProcessEvent(choice);
        return wxID_OK;
    };
    ASSERT_TRUE(PressButton(property));
    ASSERT_EQ(entries.GetCount(), 3u);
    EXPECT_EQ(entries[0], "(None)");
    EXPECT_EQ(entries[1], first->m_name);
    EXPECT_EQ(entries[2], second->m_name);
    EXPECT_EQ(selected, 2);
    EXPECT_EQ(object->matchId, -1);
}

TEST(ValidationDialogs, file_upload_dialog_keeps_its_extension_list)
{
    CValidateFileUploadDlg dialog(nullptr, wxID_ANY, "Validate");
    dialog.m_arrExtensions.Add("png");
    dialog.m_arrExtensions.Add("jpg");
    dialog.m_nMode = 2;
    dialog.InitControls();
    EXPECT_FALSE(dialog.m_pErrorText->IsEnabled());
    EXPECT_EQ(dialog.m_pExtensionsList->GetCount(), 2u);
    dialog.m_arrExtensions.Clear();
    dialog.CollectExtensions();
    ASSERT_EQ(dialog.m_arrExtensions.GetCount(), 2u);
    EXPECT_EQ(dialog.m_arrExtensions[1], "jpg");
}

TEST(ValidationDialogs, html5_text_area_loses_its_data_type)
{
    CValidateDlg dialog(nullptr, wxID_ANY, "Validation Properties");
    dialog.m_bEditbox = false;
    dialog.m_nDataType = CValidateDlg::DataTypeNumber;
    dialog.InitControls();
    dialog.TransferDataToWindow();
    wxCommandEvent mode(wxEVT_CHOICE, 12300);
    mode.SetInt(2);
    dialog.GetEventHandler()->ProcessEvent(mode);
    EXPECT_EQ(dialog.m_nDataType, CValidateDlg::DataTypeNone);
    EXPECT_FALSE(dialog.m_pDataTypeChoice->IsEnabled());
    EXPECT_FALSE(dialog.m_pErrorText->IsEnabled());
}

// ---------------------------------------------------------------------------
// Conditions

TEST_F(CollectionPropertyTest, conditions_ok_copies_the_dialog_list_back)
{
    object->m_conditions.Add(MakeCondition("is empty", CCondition::ActionHide, "Box1"));
    object->m_conditions.Add(MakeCondition("checked", CCondition::ActionShow, "Box2"));
    wxConditionsProperty* property = Append(new wxConditionsProperty("Conditions", "Conditions"));
    property->m_object = object;
    property->m_objectKind = 16007;
    modal.onShow = [&](wxDialog* dialog)
    {
        CConditionsDlg* conditions = wxDynamicCast(dialog, CConditionsDlg);
        if (!conditions)
            return wxID_CANCEL;
        EXPECT_EQ(conditions->GetTitle(), "Conditions");
        EXPECT_EQ(conditions->GetId(), 10046);
        EXPECT_EQ(conditions->m_nFieldKind, 16007);
        EXPECT_EQ(conditions->m_pPageItem, page);
        EXPECT_EQ(conditions->m_pListCtrl->GetItemCount(), 2);
        EXPECT_EQ(conditions->m_pListCtrl->GetItemText(1, 2), "Box2");
        // Edit the first row's own copy, drop the second row.
        reinterpret_cast<CCondition*>(conditions->m_pListCtrl->GetItemData(0))->m_Target = "Edited";
        delete reinterpret_cast<CCondition*>(conditions->m_pListCtrl->GetItemData(1));
        conditions->m_pListCtrl->DeleteItem(1);
        return wxID_OK;
    };
    ASSERT_TRUE(PressButton(property));
    ASSERT_EQ(object->m_conditions.GetCount(), 1u);
    EXPECT_EQ(object->m_conditions[0].m_Target, "Edited");
    EXPECT_EQ(object->m_conditions[0].m_Condition, "is empty");
    EXPECT_EQ(changes, 1);
}

TEST_F(CollectionPropertyTest, conditions_cancel_leaves_them_even_after_row_edits)
{
    object->m_conditions.Add(MakeCondition("is empty", CCondition::ActionHide, "Box1"));
    wxConditionsProperty* property = Append(new wxConditionsProperty("Conditions", "Conditions"));
    property->m_object = object;
    modal.onShow = [&](wxDialog* dialog)
    {
        CConditionsDlg* conditions = wxDynamicCast(dialog, CConditionsDlg);
        if (conditions)
            reinterpret_cast<CCondition*>(conditions->m_pListCtrl->GetItemData(0))->m_Target = "Edited";
        return wxID_CANCEL;
    };
    ASSERT_TRUE(PressButton(property));
    EXPECT_EQ(modal.shown, 1);
    EXPECT_EQ(object->m_conditions[0].m_Target, "Box1");
    EXPECT_EQ(changes, 0);
}

// ---------------------------------------------------------------------------
// Popup window

TEST_F(CollectionPropertyTest, popup_ok_stores_the_dialog_values_and_reports_the_change)
{
    wxPopupWindowProperty* property = new wxPopupWindowProperty("Result Popup Settings", "Result Popup Settings");
    property->m_popupWindowInfo.m_Width = "400";
    grid->Append(property);
    wxString given;
    CPropertyServices::Get().SetPopupWindowDialog(
        [&](wxWindow* parent, CPopupWindowInfo& options)
        {
            EXPECT_EQ(parent, frame);
            given = options.m_Width;
            options.m_Left = "-1";
            options.m_Top = "10";
            options.m_Width = "640";
            options.m_Height = "abc";
            options.m_Resizable = true;
            options.m_ScrollBars = true;
            return true;
        });
    ASSERT_TRUE(PressButton(property));
    EXPECT_EQ(given, "400");
    const CPopupWindowInfo& info = property->m_popupWindowInfo;
    EXPECT_EQ(info.m_Left, "-1");
    EXPECT_EQ(info.m_Top, "10");
    EXPECT_EQ(info.m_Width, "640");
    EXPECT_EQ(info.m_Height, "abc");
    EXPECT_TRUE(info.m_Resizable);
    EXPECT_TRUE(info.m_ScrollBars);
    EXPECT_FALSE(info.m_MenuBar);
    EXPECT_EQ(changes, 1);
}

TEST_F(CollectionPropertyTest, popup_cancel_keeps_the_record)
{
    wxPopupWindowProperty* property = new wxPopupWindowProperty("Popup", "Popup");
    property->m_popupWindowInfo.m_Width = "400";
    grid->Append(property);
    CPropertyServices::Get().SetPopupWindowDialog(
        [](wxWindow*, CPopupWindowInfo& options)
        {
            options.m_Width = "1";
            return false;
        });
    ASSERT_TRUE(PressButton(property));
    EXPECT_EQ(property->m_popupWindowInfo.m_Width, "400");
    EXPECT_EQ(changes, 0);
}
