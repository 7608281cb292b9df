#include "core/DialogHelpers.h"

#include <wx/dialog.h>

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>

void AppendMenuItem(wxMenu* menu, int id, const wxString& label, const wxString& help, const char* const* xpm,
                    wxItemKind kind)
{
    if (!menu)
        return;
    wxString helpText = help;
    if (helpText.empty())
    {
        helpText = label;
        helpText.Replace("&", "");
        helpText.Replace("...", "");
    }
    menu->Append(new wxMenuItem(menu, id, label, helpText, kind, nullptr));
}

void AppendMenuItemPng(wxMenu* menu, int id, const wxString& label, const wxString& help, const unsigned char* png,
                       size_t pngSize, wxItemKind kind)
{
    AppendMenuItem(menu, id, label, help, nullptr, kind);
}

void AppendMenuSeparator(wxMenu* menu)
{
    if (menu)
        menu->AppendSeparator();
}

void CreateOkCancelSizer(wxWindow* parent, wxSizer* sizer, int flags)
{
    if (!parent || !sizer)
        return;
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(row, 0, flags | wxEXPAND, 5);
    row->Add(5, 5, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);

    wxButton* cancel = new wxButton(parent, wxID_CANCEL, _("Cancel"), wxDefaultPosition, wxDefaultSize, 0,
                                    wxDefaultValidator, "button");
    row->Add(cancel, 0, wxRIGHT | wxTOP | wxBOTTOM | wxALIGN_CENTER_VERTICAL, 5);

    wxButton* ok =
        new wxButton(parent, wxID_OK, _("OK"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
    row->Add(ok, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    ok->SetDefault();
}

void RefreshSiblingProperties(wxPGProperty* property)
{
    if (!property)
        return;
    wxPGProperty* parent = property->GetParent();
    wxPropertyGrid* grid = property->GetGrid();
    if (!parent || !grid)
        return;
    for (unsigned int i = 0; i < parent->GetChildCount(); ++i)
        grid->RefreshProperty(parent->Item(i));
}

void HideSubProperty(wxPropertyGridInterface* grid, const wxString& propertyName, const wxString& childName, bool hide)
{
    if (!grid)
        return;
    wxPGProperty* property = grid->GetPropertyByName(propertyName);
    if (!property)
        return;
    wxPGProperty* child = property->GetPropertyByName(childName);
    if (!child)
        return;
    grid->HideProperty(child, hide, wxPG_RECURSE);
}

void CreateCodeBuiltDialog(wxDialog* dialog, wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxPoint& position, const wxSize& size, long style,
                           const std::function<void()>& createControls, bool keepRequestedSize)
{
    dialog->SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    dialog->wxDialog::Create(parent, id, title, position, size, style, wxS("dialog"));
    createControls();
    if (dialog->GetSizer())
        dialog->GetSizer()->SetSizeHints(dialog);
    if (keepRequestedSize && size != wxDefaultSize)
        dialog->SetSize(size);
    dialog->Centre(wxBOTH);
}
