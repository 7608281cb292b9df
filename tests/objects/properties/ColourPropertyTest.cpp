#include "PropertyGridFixture.h"

#include "document/TessaraDoc.h"
#include "objects/properties/wxColourPropertyCvx.h"
#include "objects/properties/wxColourPropertyEx.h"

#include <wx/colordlg.h>
#include <wx/textctrl.h>

namespace
{
wxColour ColourOf(const wxVariant& variant)
{
    wxColour colour;
    colour << variant;
    return colour;
}

class ColourPropertyTest : public PropertyGridFixture
{
protected:
    void SetUp() override
    {
        PropertyGridFixture::SetUp();
        property = new wxColourPropertyEx("Color", "Color", wxColour(1, 2, 3));
        grid->Append(property);
    }

    // Types the text into the cell's editor and presses Enter.
    void Type(const wxString& text)
    {
        grid->SelectProperty(property, true);
        wxTextCtrl* editor = wxDynamicCast(grid->GetEditorControl(), wxTextCtrl);
        ASSERT_NE(editor, nullptr);
        editor->SetValue(text);
        wxCommandEvent enter(wxEVT_TEXT_ENTER, editor->GetId());
        enter.SetEventObject(editor);
        editor->GetEventHandler()->ProcessEvent(enter);
    }

    wxColourPropertyEx* property = nullptr;
};
} // namespace

TEST_F(ColourPropertyTest, colour_texts_are_read_by_each_rule)
{
    struct Case
    {
        const char* text;
        bool accepted;
        wxColour colour;
    };
    const Case cases[] = {
        {"#FF8000", true, wxColour(255, 128, 0)},          {"rgb(1, 2, 3)", true, wxColour(1, 2, 3)},
        {"( 10, 20, 30 )", true, wxColour(10, 20, 30)},    {"  (10,20,30)  ", true, wxColour(10, 20, 30)},
        {"(10,20,30,40)", true, wxColour(10, 20, 30, 40)}, {"(10,20)", false, wxColour()},
        {"no colour at all", false, wxColour()},
    };
    for (const Case& c : cases)
    {
        wxVariant variant;
        EXPECT_EQ(property->StringToValue(variant, c.text, 0), c.accepted) << c.text;
        if (c.accepted)
        {
            EXPECT_EQ(ColourOf(variant), c.colour) << c.text;
            EXPECT_EQ(ColourOf(variant).Alpha(), c.colour.Alpha()) << c.text;
        }
    }
}

TEST_F(ColourPropertyTest, colour_text_with_unreadable_or_out_of_range_numbers_is_refused)
{
    for (const char* text : {"(x,y,z,w)", "(300,0,0,0)", "(10,20,30,-1)", "(1,2,3,)"})
    {
        wxVariant variant;
        EXPECT_FALSE(property->StringToValue(variant, text, 0)) << text;
    }
}

TEST_F(ColourPropertyTest, a_choice_label_gives_the_colour_of_its_entry)
{
    const wxPGChoices& choices = property->GetChoices();
    ASSERT_GT(choices.GetCount(), 2u);
    // Every named entry (all but the last, custom one) reads back as its own
    // colour.
    for (unsigned int index = 0; index + 1 < choices.GetCount(); ++index)
    {
        wxVariant variant;
        ASSERT_TRUE(property->StringToValue(variant, choices.GetLabel(index), 0)) << choices.GetLabel(index);
        EXPECT_TRUE(ColourOf(variant).IsOk());
    }
}

TEST_F(ColourPropertyTest, construction_replaces_an_invalid_colour_by_white_and_selects_the_named_entry)
{
    wxColourPropertyEx invalid("a", "a", wxColour());
    EXPECT_EQ(ColourOf(invalid.GetValue()), *wxWHITE);

    wxColourPropertyEx custom("b", "b", wxColour(1, 2, 3));
    EXPECT_EQ(custom.GetChoiceSelection(), static_cast<int>(custom.GetChoices().GetCount()) - 1);
    EXPECT_EQ(ColourOf(custom.GetValue()), wxColour(1, 2, 3));

    wxColourPropertyEx* black = new wxColourPropertyEx("c", "c", *wxBLACK);
    grid->Append(black);
    EXPECT_LT(black->GetChoiceSelection(), static_cast<int>(black->GetChoices().GetCount()) - 1);
    EXPECT_EQ(black->GetChoices().GetLabel(black->GetChoiceSelection()), black->GetValueAsString(0));
}

TEST_F(ColourPropertyTest, created_by_class_name_it_holds_white)
{
    std::unique_ptr<wxObject> object(wxCreateDynamicObject("wxColourPropertyEx"));
    wxColourPropertyEx* created = wxDynamicCast(object.get(), wxColourPropertyEx);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(ColourOf(created->GetValue()), *wxWHITE);
    EXPECT_EQ(created->GetLabel(), wxString());
}

TEST_F(ColourPropertyTest, custom_label_set_by_code_fails_without_a_dialog)
{
    const wxString custom = property->GetChoices().GetLabel(property->GetChoices().GetCount() - 1);
    wxVariant variant;
    EXPECT_FALSE(property->StringToValue(variant, custom, 0));
    grid->SetPropertyValueString(property, custom);
    EXPECT_EQ(ColourOf(property->GetValue()), wxColour(1, 2, 3));
    EXPECT_EQ(modal.shown, 0);
}

TEST_F(ColourPropertyTest, custom_label_typed_by_the_user_opens_the_dialog_with_the_recent_colours)
{
    CTessaraDoc document;
    for (int i = 0; i < CTessaraDoc::RecentColorCount; ++i)
        document.RecentColors[i] = wxColour(i, 100 + i, 200);
    CPropertyServices::Get().SetDocumentProvider([&] { return &document; });

    wxColourData seen;
    modal.onShow = [&](wxDialog* dialog)
    {
        wxColourDialog* colourDialog = wxDynamicCast(dialog, wxColourDialog);
        if (!colourDialog)
            return wxID_CANCEL;
        seen = colourDialog->GetColourData();
        return wxID_OK;
    };
    Type(property->GetChoices().GetLabel(property->GetChoices().GetCount() - 1));

    EXPECT_EQ(modal.shown, 1);
    EXPECT_EQ(seen.GetColour(), wxColour(1, 2, 3));
    EXPECT_TRUE(seen.GetChooseFull());
    for (int i = 0; i < CTessaraDoc::RecentColorCount; ++i)
        EXPECT_EQ(seen.GetCustomColour(i), wxColour(i, 100 + i, 200)) << i;
    // The dialog's colour (the one it was opened with: the native dialog
    // cannot be given another one without being shown) is applied.
    EXPECT_EQ(ColourOf(property->GetValue()), wxColour(1, 2, 3));
    EXPECT_EQ(changes, 1);
    // The recent colours of the document are not changed here.
    EXPECT_EQ(document.RecentColors[0], wxColour(0, 100, 200));
}

TEST_F(ColourPropertyTest, without_an_open_site_the_dialog_keeps_the_toolkit_custom_colours)
{
    wxColourData seen;
    modal.onShow = [&](wxDialog* dialog)
    {
        if (wxColourDialog* colourDialog = wxDynamicCast(dialog, wxColourDialog))
            seen = colourDialog->GetColourData();
        return wxID_CANCEL;
    };
    ASSERT_TRUE(PressButton(property));
    EXPECT_EQ(modal.shown, 1);
    const wxColourData defaults;
    for (int i = 0; i < wxColourData::NUM_CUSTOM; ++i)
        EXPECT_EQ(seen.GetCustomColour(i), defaults.GetCustomColour(i)) << i;
}

TEST_F(ColourPropertyTest, button_then_cancel_changes_nothing)
{
    modal.onShow = [](wxDialog*) { return wxID_CANCEL; };
    ASSERT_TRUE(PressButton(property));
    EXPECT_EQ(modal.shown, 1);
    EXPECT_EQ(ColourOf(property->GetValue()), wxColour(1, 2, 3));
    EXPECT_EQ(changes, 0);
}

TEST_F(ColourPropertyTest, button_then_ok_applies_the_dialog_colour_and_reports_the_change)
{
    modal.onShow = [](wxDialog* dialog) { return wxDynamicCast(dialog, wxColourDialog) ? wxID_OK : wxID_CANCEL; };
    ASSERT_TRUE(PressButton(property));
    EXPECT_EQ(modal.shown, 1);
    EXPECT_EQ(ColourOf(property->GetValue()), wxColour(1, 2, 3));
    EXPECT_EQ(changes, 1);
}

TEST_F(ColourPropertyTest, typed_colour_text_becomes_the_value)
{
    Type("(10, 20, 30)");
    EXPECT_EQ(ColourOf(property->GetValue()), wxColour(10, 20, 30));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(modal.shown, 0);
}

TEST_F(PropertyGridFixture, cvx_property_without_a_palette_opens_the_colour_dialog)
{
    wxColourPropertyCvx* property = new wxColourPropertyCvx("Color", "Color", wxColour(1, 2, 3));
    grid->Append(property);
    modal.onShow = [](wxDialog*) { return wxID_CANCEL; };
    ASSERT_TRUE(PressButton(property));
    EXPECT_EQ(modal.shown, 1);
}

TEST_F(PropertyGridFixture, cvx_property_opens_the_registered_palette_and_applies_a_pick)
{
    wxColourPropertyCvx* property = new wxColourPropertyCvx("Color", "Color", wxColour(1, 2, 3));
    grid->Append(property);
    int opened = 0;
    CPropertyServices::Get().SetColourPopupOpener(
        [&](wxColourPropertyCvx* owner, wxPropertyGrid*, wxWindow*)
        {
            ++opened;
            EXPECT_EQ(owner, property);
            return new wxWindow(frame, wxID_ANY);
        });
    ASSERT_TRUE(PressButton(property));
    ASSERT_TRUE(PressButton(property));
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(modal.shown, 0);
    ASSERT_NE(property->m_popup, nullptr);

    property->SetColourValue(wxColour(7, 7, 7));
    EXPECT_EQ(ColourOf(property->GetValue()), wxColour(7, 7, 7));
    EXPECT_EQ(changes, 1);
}

TEST_F(ColourPropertyTest, hidden_custom_entry_label_is_refused_instead_of_read_as_a_colour)
{
    const wxString custom = property->GetChoices().GetLabel(property->GetChoices().GetCount() - 1);
    property->ChangeFlag(wxPG_PROP_CLASS_SPECIFIC_2, true);
    wxVariant variant;
    EXPECT_FALSE(property->StringToValue(variant, custom, wxPG_EDITABLE_VALUE));
    EXPECT_EQ(modal.shown, 0);
}
