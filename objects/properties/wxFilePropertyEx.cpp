#include "objects/properties/wxFilePropertyEx.h"

#include "core/FileHelpers.h"

#include <wx/propgrid/propgrid.h>
#include <wx/valtext.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxFilePropertyEx, wxFileProperty);

wxFilePropertyEx::wxFilePropertyEx(const wxString& label, const wxString& name, const wxString& value)
    : wxFileProperty(label, name, value)
{
}

wxFilePropertyEx::~wxFilePropertyEx() = default;

const wxPGEditor* wxFilePropertyEx::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

bool wxFilePropertyEx::StringToValue(wxVariant& variant, const wxString& text, int flags) const
{
    if (IsHttpUrl(text))
    {
        variant = text;
        return true;
    }
    return wxFileProperty::StringToValue(variant, text, flags);
}

wxString wxFilePropertyEx::ValueToString(wxVariant& value, int flags) const
{
    const wxString text = value.IsType(wxPG_VARIANT_TYPE_STRING) ? value.GetString() : wxString();
    if (IsHttpUrl(text))
        return text;
    return wxFileProperty::ValueToString(value, flags);
}

wxValidator* wxFilePropertyEx::DoGetValidator() const
{
    WX_PG_DOGETVALIDATOR_ENTRY()
    wxTextValidator* validator = new wxTextValidator(wxFILTER_EXCLUDE_CHAR_LIST);
    validator->SetCharExcludes(wxS("?*|\""));
    WX_PG_DOGETVALIDATOR_EXIT(validator)
}
