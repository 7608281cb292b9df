#include "site/preferences/AddWebFontDlg.h"

#include "core/DialogHelpers.h"
#include "site/preferences/OptionsPageHelpers.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/fontenum.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

namespace
{
enum
{
    ID_BROWSE_EOT = 10201,
    ID_BROWSE_SVG,
    ID_BROWSE_TTF,
    ID_BROWSE_WOFF,
    ID_BROWSE_WOFF2
};

wxString SelectFileWithDialog()
{
    return wxFileSelector(_("Select a file"), wxString(), wxString(), wxString(), _("All Files (*.*)|*.*"),
                          wxFD_OPEN, nullptr);
}
} // namespace

wxString (*CAddWebFontDlg::SelectFile)() = SelectFileWithDialog;

wxIMPLEMENT_DYNAMIC_CLASS(CAddWebFontDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CAddWebFontDlg, wxDialog)
    EVT_BUTTON(ID_BROWSE_EOT, CAddWebFontDlg::OnBrowseEot)
    EVT_BUTTON(ID_BROWSE_SVG, CAddWebFontDlg::OnBrowseSvg)
    EVT_BUTTON(ID_BROWSE_TTF, CAddWebFontDlg::OnBrowseTtf)
    EVT_BUTTON(ID_BROWSE_WOFF, CAddWebFontDlg::OnBrowseWoff)
    EVT_BUTTON(ID_BROWSE_WOFF2, CAddWebFontDlg::OnBrowseWoff2)
wxEND_EVENT_TABLE()

CAddWebFontDlg::CAddWebFontDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                               const wxSize& size, long style)
{
    Create(parent, id, title, position, size, style);
}

bool CAddWebFontDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                            const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, title, position, size, style);
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre();
    return true;
}

void CAddWebFontDlg::CreateControls()
{
    UseSmallFontIfSet(this);
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto label = [this](wxBoxSizer* row, const wxString& text)
    { row->Add(new wxStaticText(this, wxID_STATIC, text, wxDefaultPosition, wxSize(50, -1)), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5); };

    auto* familyRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(familyRow, 0, wxEXPAND | wxALL, 5);
    label(familyRow, _("Font family:"));
    auto* family = new wxComboBox(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(200, -1), wxArrayString(),
                                  wxCB_DROPDOWN | wxCB_SORT);
    familyRow->Add(family, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    struct FileRow
    {
        const char* label;
        int button;
        wxString* member;
    };
    const FileRow rows[] = {{"EOT font:", ID_BROWSE_EOT, &m_Eot},
                            {"SVG font:", ID_BROWSE_SVG, &m_Svg},
                            {"TTF font:", ID_BROWSE_TTF, &m_Ttf},
                            {"WOFF font:", ID_BROWSE_WOFF, &m_Woff},
                            {"WOFF2 font:", ID_BROWSE_WOFF2, &m_Woff2}};
    for (const FileRow& file : rows)
    {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        top->Add(row, 0, wxEXPAND | wxALL, 5);
        label(row, wxGetTranslation(file.label));
        auto* text = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(200, -1));
        text->SetValidator(wxGenericValidator(file.member));
        row->Add(text, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        row->Add(new wxButton(this, file.button, _("Browse...")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    }
    CreateOkCancelSizer(this, top, wxALL);

    wxArrayString faces = wxFontEnumerator::GetFacenames(wxFONTENCODING_SYSTEM, false);
    wxArrayString kept;
    for (const wxString& face : faces)
        if (!face.Contains(wxS("@")))
            kept.Add(face);
    family->Hide();
    family->Append(kept);
    family->Show();
    family->SetValidator(wxGenericValidator(&m_Family));
}

void CAddWebFontDlg::Browse(wxString& member)
{
    const wxString path = SelectFile();
    if (path.empty())
        return;
    TransferDataFromWindow();
    member = path;
    TransferDataToWindow();
}

void CAddWebFontDlg::OnBrowseEot(wxCommandEvent&)
{
    Browse(m_Eot);
}
void CAddWebFontDlg::OnBrowseSvg(wxCommandEvent&)
{
    Browse(m_Svg);
}
void CAddWebFontDlg::OnBrowseTtf(wxCommandEvent&)
{
    Browse(m_Ttf);
}
void CAddWebFontDlg::OnBrowseWoff(wxCommandEvent&)
{
    Browse(m_Woff);
}
void CAddWebFontDlg::OnBrowseWoff2(wxCommandEvent&)
{
    Browse(m_Woff2);
}
