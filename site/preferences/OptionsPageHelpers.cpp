#include "site/preferences/OptionsPageHelpers.h"

#include "objects/properties/PropertyServices.h"

#include <wx/gdicmn.h>
#include <wx/settings.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/window.h>

#include <algorithm>

void UseSmallFontIfSet(wxWindow* page)
{
    if (CPropertyServices::Get().IsSmallFont())
        page->SetFont(*wxSMALL_FONT);
}

wxStaticBoxSizer* AddGroup(wxWindow* page, wxSizer* parent, const wxString& title, int orientation, int borders)
{
    auto* box = new wxStaticBox(page, wxID_ANY, title);
    auto* sizer = new wxStaticBoxSizer(box, orientation);
    parent->Add(sizer, 0, wxEXPAND | borders, 5);
    return sizer;
}

wxBoxSizer* AddLabelRow(wxWindow* page, wxSizer* parent, const wxString& label, int labelWidth)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    parent->Add(row, 0, wxEXPAND, 0);
    auto* text = new wxStaticText(page, wxID_STATIC, label, wxDefaultPosition, wxSize(DialogUnitsWide(page, labelWidth), -1));
    row->Add(text, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    return row;
}

void AddToRow(wxBoxSizer* row, wxWindow* control, int proportion)
{
    row->Add(control, proportion, wxALIGN_CENTER_VERTICAL | wxALL, 5);
}

int DialogUnitsWide(wxWindow* window, int units)
{
    return window->ConvertDialogToPixels(wxSize(units, 0)).x;
}

wxSize SpinSize(wxWindow* page, int units)
{
    auto* probe = new wxSpinCtrl(page, wxID_ANY);
    const int natural = probe->GetBestSize().x;
    probe->Destroy();
    return wxSize(std::max(DialogUnitsWide(page, units), natural), -1);
}
