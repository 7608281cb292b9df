#include "site/preferences/OptionsPage2.h"

#include "core/DarkAppearance.h"
#include "core/TextHelpers.h"
#include "site/preferences/AddWebFontDlg.h"
#include "site/preferences/OptionsPageHelpers.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/hyperlink.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/valgen.h>

namespace
{
enum
{
    ID_FONT_LIST = 10211,
    ID_ADD,
    ID_EDIT,
    ID_REMOVE,
    ID_MODE,
    ID_MANAGER
};
constexpr int FieldCount = 6;
} // namespace

std::function<void(wxWindow* parent)> COptionsPage2::LaunchFontManager;

wxIMPLEMENT_DYNAMIC_CLASS(COptionsPage2, wxPanel);

wxBEGIN_EVENT_TABLE(COptionsPage2, wxPanel)
    EVT_BUTTON(ID_ADD, COptionsPage2::OnAdd)
    EVT_BUTTON(ID_EDIT, COptionsPage2::OnEdit)
    EVT_BUTTON(ID_REMOVE, COptionsPage2::OnRemove)
    EVT_CHOICE(ID_MODE, COptionsPage2::OnSelectWebFontMode)
    EVT_HYPERLINK(ID_MANAGER, COptionsPage2::OnLaunchGoogleFontsManager)
wxEND_EVENT_TABLE()

COptionsPage2::COptionsPage2(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
{
    Create(parent, id, position, size, style);
}

bool COptionsPage2::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxPanel::Create(parent, id, position, size, style, wxS("panel"));
    CreateControls();
    Centre(wxBOTH);
    return true;
}

void COptionsPage2::CreateControls()
{
    UseSmallFontIfSet(this);
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* column = new wxBoxSizer(wxVERTICAL);
    top->Add(column, 1, wxEXPAND | wxALL, 5);

    auto* fontFace = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("@font-face")), wxVERTICAL);
    column->Add(fontFace, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    wxBoxSizer* modeRow = AddLabelRow(this, fontFace, _("&Web Fonts:"), 60);
    wxArrayString modes;
    modes.Add(_("Do not use @font-face"));
    modes.Add(_("Manually specify @font-face fonts"));
    modes.Add(_("Use Google Fonts for non web-safe fonts"));
    auto* mode = new wxChoice(this, ID_MODE, wxDefaultPosition, wxDefaultSize, modes);
    mode->SetValidator(wxGenericValidator(&m_WebFontMode));
    AddToRow(modeRow, mode);

    auto* listRow = new wxBoxSizer(wxHORIZONTAL);
    fontFace->Add(listRow, 1, wxEXPAND, 0);
    const int height = GetCharHeight();
    m_list = new wxListCtrl(this, ID_FONT_LIST, wxDefaultPosition, wxSize(25 * height, 5 * height),
                            wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_THEME);
    for (const char* column : {"Name", "EOT", "SVG", "TTF", "WOFF", "WOFF2"})
        m_list->AppendColumn(wxGetTranslation(column));
    listRow->Add(m_list, 1, wxEXPAND | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    listRow->Add(buttons, 0, wxALL, 5);
    m_add = new wxButton(this, ID_ADD, _("&Add..."));
    m_edit = new wxButton(this, ID_EDIT, _("&Edit..."));
    m_remove = new wxButton(this, ID_REMOVE, _("&Remove"));
    buttons->Add(m_add, 0, wxEXPAND | wxBOTTOM, 5);
    buttons->Add(m_edit, 0, wxEXPAND | wxBOTTOM, 5);
    buttons->Add(m_remove, 0, wxEXPAND, 0);

    wxStaticBoxSizer* google = AddGroup(this, column, _("Google Fonts"), wxVERTICAL, wxLEFT | wxRIGHT | wxTOP);
    auto* local = new wxCheckBox(this, wxID_ANY, _("Host Google fonts locally for better performance and privacy"));
    local->SetValidator(wxGenericValidator(&m_HostLocally));
    google->Add(local, 0, wxALL, 5);
    auto* link = new wxHyperlinkCtrl(this, ID_MANAGER, _("Launch Google Fonts Manager"), wxString());
    if (IsDarkMode())
    {
        link->SetNormalColour(wxColour(255, 255, 255));
        link->SetHoverColour(wxColour(164, 164, 164));
    }
    else
        link->SetNormalColour(wxColour(0, 0, 255));
    wxFont underlined = GetFont();
    underlined.SetUnderlined(true);
    link->SetFont(underlined);
    link->Enable(bool(LaunchFontManager));
    google->Add(link, 0, wxALL, 5);
    google->Add(new wxStaticText(this, wxID_STATIC,
                                 _("Download and install Google Fonts.") + wxS("\n") +
                                     _("Fonts added via this option do not need to be configured in the @font-face "
                                       "settings!")),
                0, wxALL, 5);

    wxStaticBoxSizer* awesome = AddGroup(this, column, _("Font Awesome"), wxVERTICAL, wxALL);
    wxBoxSizer* versionRow = AddLabelRow(this, awesome, _("Version:"), 60);
    wxArrayString versions;
    versions.Add(_("Font Awesome 4"));
    versions.Add(_("Font Awesome 7"));
    auto* version = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, versions);
    version->SetValidator(wxGenericValidator(&m_FontAwesomeVersion));
    AddToRow(versionRow, version);

    m_list->Bind(wxEVT_LEFT_DCLICK, &COptionsPage2::OnListDoubleClick, this);
}

void COptionsPage2::EnableList(bool enable)
{
    m_list->Enable(enable);
    m_add->Enable(enable);
    m_edit->Enable(enable);
    m_remove->Enable(enable);
}

void COptionsPage2::FillList()
{
    m_list->DeleteAllItems();
    for (const wxString& entry : m_FontFaces)
    {
        const long row = m_list->InsertItem(m_list->GetItemCount(), GetToken(entry, 0, '|'));
        for (int field = 1; field < FieldCount; ++field)
            m_list->SetItem(row, field, GetToken(entry, field, '|'));
    }
    const int width = m_FontFaces.empty() ? wxLIST_AUTOSIZE_USEHEADER : wxLIST_AUTOSIZE;
    for (int column = 0; column < 3; ++column)
        m_list->SetColumnWidth(column, width);
    EnableList(m_WebFontMode == 1);
}

void COptionsPage2::ReadList()
{
    m_FontFaces.clear();
    for (int row = 0; row < m_list->GetItemCount(); ++row)
    {
        wxString entry = m_list->GetItemText(row, 0);
        for (int field = 1; field < FieldCount; ++field)
            entry << wxS("|") << m_list->GetItemText(row, field);
        m_FontFaces.Add(entry);
    }
}

void COptionsPage2::OnAdd(wxCommandEvent&)
{
    CAddWebFontDlg dialog(this, wxID_ANY, _("Web Font"));
    dialog.Centre();
    if (dialog.ShowModal() != wxID_OK)
        return;
    const long row = m_list->InsertItem(m_list->GetItemCount(), dialog.m_Family);
    const wxString* files[] = {&dialog.m_Eot, &dialog.m_Svg, &dialog.m_Ttf, &dialog.m_Woff, &dialog.m_Woff2};
    for (int field = 1; field < FieldCount; ++field)
        m_list->SetItem(row, field, *files[field - 1]);
}

void COptionsPage2::OnEdit(wxCommandEvent&)
{
    const long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row < 0)
        return;
    CAddWebFontDlg dialog(this, wxID_ANY, _("Web Font"));
    wxString* fields[] = {&dialog.m_Family, &dialog.m_Eot, &dialog.m_Svg, &dialog.m_Ttf, &dialog.m_Woff, &dialog.m_Woff2};
    for (int field = 0; field < FieldCount; ++field)
        *fields[field] = m_list->GetItemText(row, field);
    dialog.Centre();
    if (dialog.ShowModal() != wxID_OK)
        return;
    for (int field = 0; field < FieldCount; ++field)
        m_list->SetItem(row, field, *fields[field]);
}

void COptionsPage2::OnRemove(wxCommandEvent&)
{
    const long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row >= 0)
        m_list->DeleteItem(row);
}

void COptionsPage2::OnListDoubleClick(wxMouseEvent& event)
{
    wxCommandEvent edit(wxEVT_BUTTON, ID_EDIT);
    OnEdit(edit);
    event.Skip();
}

void COptionsPage2::OnSelectWebFontMode(wxCommandEvent& event)
{
    const int selection = event.GetSelection();
    if (selection != wxNOT_FOUND)
        EnableList(selection == 1);
}

void COptionsPage2::OnLaunchGoogleFontsManager(wxHyperlinkEvent&)
{
    if (LaunchFontManager)
        LaunchFontManager(this);
}
