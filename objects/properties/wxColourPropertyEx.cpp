#include "objects/properties/wxColourPropertyEx.h"

#include "document/TessaraDoc.h"
#include "objects/properties/PropertyServices.h"

#include <wx/colordlg.h>
#include <wx/odcombo.h>
#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxColourPropertyEx, wxColourProperty);

namespace
{
// The toolkit's flag that hides the custom-colour entry of a colour property
// (its second class-specific property flag).
constexpr int HideCustomColourFlag = wxPG_PROP_CLASS_SPECIFIC_2;

// Reads "(r,g,b,a)" (blanks already removed). All four numbers must be read
// and lie within 0 to 255; anything else gives no colour, so that a text like
// "(x,y,z,w)" or "(300,0,0,0)" is not taken for some unrelated colour.
bool ScanColourWithAlpha(const wxString& text, wxColour& colour)
{
    int red = -1;
    int green = -1;
    int blue = -1;
    int alpha = -1;
    if (wxSscanf(text, wxS("(%i,%i,%i,%i)"), &red, &green, &blue, &alpha) != 4)
        return false;
    for (int component : {red, green, blue, alpha})
    {
        if (component < 0 || component > 255)
            return false;
    }
    colour.Set(red, green, blue, alpha);
    return colour.IsOk();
}
} // namespace

wxColourPropertyEx::wxColourPropertyEx(const wxString& label, const wxString& name, const wxColour& colour)
    : wxColourProperty(label, name, colour)
{
    // What the toolkit's colour property does with its colour, repeated so
    // that the value is this class's own.
    const wxColour value = colour.IsOk() ? colour : *wxWHITE;
    wxVariant variant;
    variant << value;
    m_value = variant;
    int index = ColToInd(value);
    if (index < 0)
        index = static_cast<int>(m_choices.GetCount()) - 1;
    SetIndex(index);
    SetFlag(wxPG_PROP_TRANSLATE_CUSTOM);
}

wxColourPropertyEx::~wxColourPropertyEx() = default;

const wxPGEditor* wxColourPropertyEx::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

bool wxColourPropertyEx::IsCustomEntryLabel(const wxString& text) const
{
    const int customIndex = GetCustomColourIndex();
    return customIndex >= 0 && customIndex < static_cast<int>(m_choices.GetCount()) &&
           text == m_choices.GetLabel(customIndex);
}

bool wxColourPropertyEx::StringToValue(wxVariant& variant, const wxString& text, int flags) const
{
    // Whatever the colour class reads as it stands: "#RRGGBB", rgb(), rgba()
    // and the names of the colour database.
    wxColour colour;
    if (colour.Set(text))
    {
        variant << colour;
        return true;
    }

    // The toolkit's forms: "(r, g, b)" and "(r, g, b, a)" with any blanks.
    wxString colourText = text;
    colourText.Trim(true).Trim(false);
    const bool isCustomLabel = IsCustomEntryLabel(colourText);
    bool found = false;
    if (!isCustomLabel)
    {
        if (colourText.StartsWith(wxS("(")))
        {
            colourText.Replace(wxS(" "), wxString());
            const size_t commas = colourText.Freq(',');
            if (commas == 2)
                colourText = wxS("rgb") + colourText;
            else if (commas == 3)
                found = ScanColourWithAlpha(colourText, colour);
        }
        if (!found)
            found = colour.Set(colourText);
    }

    if (found)
    {
        variant = TranslateVal(wxPG_COLOUR_CUSTOM, colour);
        return true;
    }

    // The custom entry's label asks for the colour dialog, but only when the
    // user typed it.
    if (isCustomLabel && !(m_flags & HideCustomColourFlag))
    {
        if (!(flags & wxPG_EDITABLE_VALUE))
            return false;
        ShowColourDialog(variant);
        return true;
    }

    // A label of the choice list gives that entry's colour.
    for (unsigned int index = 0; index < m_choices.GetCount(); ++index)
    {
        if (m_choices.GetLabel(index) != colourText)
            continue;
        const int type = m_choices.GetValue(index);
        if (type == wxPG_COLOUR_CUSTOM)
            return false;
        variant = TranslateVal(type, GetColour(static_cast<int>(index)));
        return true;
    }
    return false;
}

bool wxColourPropertyEx::IntToValue(wxVariant& variant, int index, int flags) const
{
    if (index < 0 || index >= static_cast<int>(m_choices.GetCount()))
        return false;
    const int type = m_choices.GetValue(index);
    if (type == wxPG_COLOUR_CUSTOM)
        ShowColourDialog(variant);
    else
        variant = TranslateVal(type, GetColour(index));
    return true;
}

bool wxColourPropertyEx::OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event)
{
    bool askColour = grid->IsMainButtonEvent(event);
    if (!askColour && event.GetEventType() == wxEVT_COMBOBOX)
    {
        if (wxOwnerDrawnComboBox* combo = wxDynamicCast(primary, wxOwnerDrawnComboBox))
        {
            askColour = combo->GetSelection() == GetCustomColourIndex() && !(m_flags & HideCustomColourFlag);
        }
    }
    if (!askColour || grid->WasValueChangedInEvent())
        return false;
    wxVariant variant;
    return ShowColourDialog(variant);
}

bool wxColourPropertyEx::ShowColourDialog(wxVariant& variant) const
{
    wxPropertyGrid* grid = GetGrid();
    if (!grid || !(grid->GetInternalFlags() & wxPG_FL_IN_HANDLECUSTOMEDITOREVENT))
        return false;

    wxColourPropertyValue value = GetVal();
    value.m_type = wxPG_COLOUR_CUSTOM;

    wxColourData data;
    data.SetChooseFull(true);
    data.SetColour(value.m_colour);
    if (CTessaraDoc* document = CPropertyServices::Get().GetDocument())
        document->GetRecentColors(data);

    wxColourDialog dialog(grid, &data);
    dialog.Centre();
    if (dialog.ShowModal() != wxID_OK)
        return false;

    value.m_colour = dialog.GetColourData().GetColour();
    variant = DoTranslateVal(value);
    SetValueInEvent(variant);
    return true;
}
