// The toolkit's file property that also takes a web address: a value holding
// "http://" or "https://" (any letter case) is kept and shown as typed. The
// typed text may hold "<" and ">"; "?", "*", "|" and the double quote are
// refused.
#pragma once

#include <wx/propgrid/props.h>

class wxFilePropertyEx : public wxFileProperty
{
public:
    wxFilePropertyEx(const wxString& label = wxString(), const wxString& name = wxString(),
                     const wxString& value = wxString());
    ~wxFilePropertyEx() override;

    bool StringToValue(wxVariant& variant, const wxString& text, int flags = 0) const override;
    wxString ValueToString(wxVariant& value, int flags = 0) const override;
    // One validator for all file properties, deleted by the toolkit at exit.
    wxValidator* DoGetValidator() const override;

    wxDECLARE_DYNAMIC_CLASS(wxFilePropertyEx);

protected:
    const wxPGEditor* DoGetEditorClass() const override;
};
