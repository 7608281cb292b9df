#include "site/preferences/OptionsPage4.h"

#include "core/FileHelpers.h"
#include "core/TextHelpers.h"
#include "output/PublishServices.h"
#include "site/preferences/AddFileTypeDlg.h"
#include "site/preferences/OptionsPageHelpers.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/valgen.h>
#include <wx/valtext.h>

namespace
{
enum
{
    ID_VIEW_LOG = 10231,
    ID_CLEAR_LOG,
    ID_USE_PAGE_NAME,
    ID_FILE_TYPES,
    ID_ADD,
    ID_EDIT,
    ID_REMOVE,
    ID_FILE_TYPE_DIALOG
};
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(COptionsPage4, wxPanel);

wxBEGIN_EVENT_TABLE(COptionsPage4, wxPanel)
    EVT_BUTTON(ID_VIEW_LOG, COptionsPage4::OnViewLog)
    EVT_BUTTON(ID_CLEAR_LOG, COptionsPage4::OnClearLog)
    EVT_CHECKBOX(ID_USE_PAGE_NAME, COptionsPage4::OnUsePageName)
    EVT_BUTTON(ID_ADD, COptionsPage4::OnAdd)
    EVT_BUTTON(ID_EDIT, COptionsPage4::OnEdit)
    EVT_BUTTON(ID_REMOVE, COptionsPage4::OnRemove)
wxEND_EVENT_TABLE()

COptionsPage4::COptionsPage4(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
{
    Create(parent, id, position, size, style);
}

bool COptionsPage4::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxPanel::Create(parent, id, position, size, style, wxS("panel"));
    CreateControls();
    Centre(wxBOTH);
    return true;
}

void COptionsPage4::CreateControls()
{
    UseSmallFontIfSet(this);
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* column = new wxBoxSizer(wxVERTICAL);
    top->Add(column, 1, wxEXPAND | wxALL, 5);
    const int sides = wxLEFT | wxRIGHT | wxTOP;

    wxStaticBoxSizer* ftp = AddGroup(this, column, _("FTP"), wxHORIZONTAL, sides);
    ftp->Add(new wxStaticText(this, wxID_STATIC, _("Connection &timeout:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* timeout = new wxSpinCtrl(this, wxID_ANY, wxS("0"), wxDefaultPosition, SpinSize(this, 50), wxSP_ARROW_KEYS, 0, 100, 0);
    ftp->Add(timeout, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    ftp->Add(new wxStaticText(this, wxID_STATIC, _("seconds.")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    wxStaticBoxSizer* logging = AddGroup(this, column, _("Logging"), wxHORIZONTAL, sides);
    auto* enableLogging = new wxCheckBox(this, wxID_ANY, _("&Enable logging"));
    logging->Add(enableLogging, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    logging->AddStretchSpacer(1);
    logging->Add(new wxButton(this, ID_VIEW_LOG, _("&View Log")), 0,
                 wxALIGN_CENTER_VERTICAL | wxRIGHT | wxTOP | wxBOTTOM, 5);
    logging->Add(new wxButton(this, ID_CLEAR_LOG, _("&Clear Log")), 0,
                 wxALIGN_CENTER_VERTICAL | wxRIGHT | wxTOP | wxBOTTOM, 5);

    wxStaticBoxSizer* images = AddGroup(this, column, _("Images"), wxHORIZONTAL, sides);
    auto* imagesColumn = new wxBoxSizer(wxVERTICAL);
    images->Add(imagesColumn, 1, 0, 0);
    wxBoxSizer* prefixRow = AddLabelRow(this, imagesColumn, _("Image name prefix:"), 60);
    m_ImagesPrefixCtrl =
        new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(DialogUnitsWide(this, 50), -1));
    AddToRow(prefixRow, m_ImagesPrefixCtrl);
    auto* usePageName = new wxCheckBox(this, ID_USE_PAGE_NAME, _("Use page name for image prefix (eg. index_0001.png)."));
    imagesColumn->Add(usePageName, 0, wxALL, 5);

    wxStaticBoxSizer* fileTypes = AddGroup(this, column, _("Target folder for file types"), wxHORIZONTAL, wxALL);
    auto* listRow = new wxBoxSizer(wxHORIZONTAL);
    fileTypes->Add(listRow, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_FileTypeList = new wxListCtrl(this, ID_FILE_TYPES, wxDefaultPosition, ConvertDialogToPixels(wxSize(250, 60)),
                                    wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_THEME);
    m_FileTypeList->AppendColumn(_("Extension"));
    m_FileTypeList->AppendColumn(_("Folder"));
    listRow->Add(m_FileTypeList, 1, wxEXPAND | wxRIGHT, 5);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    listRow->Add(buttons, 0, 0, 0);
    buttons->Add(new wxButton(this, ID_ADD, _("&Add...")), 0, wxEXPAND | wxLEFT | wxBOTTOM, 5);
    buttons->Add(new wxButton(this, ID_EDIT, _("&Edit...")), 0, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 5);
    buttons->Add(new wxButton(this, ID_REMOVE, _("&Remove")), 0, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 5);

    wxStaticBoxSizer* preview = AddGroup(this, column, _("Preview"), wxHORIZONTAL, wxALL);
    auto* previewColumn = new wxBoxSizer(wxVERTICAL);
    preview->Add(previewColumn, 1, 0, 0);
    wxBoxSizer* scopeRow = AddLabelRow(this, previewColumn, _("&Preview scope:"), 60);
    wxArrayString scopes;
    scopes.Add(_("Current Page"));
    scopes.Add(_("Entire Web Site"));
    auto* scope =
        new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(DialogUnitsWide(this, 100), -1), scopes);
    AddToRow(scopeRow, scope);
    auto* removeFiles = new wxCheckBox(this, wxID_ANY, _("Remove old preview files before previewing."));
    auto* removePhp = new wxCheckBox(this, wxID_ANY, _("Remove PHP code during preview."));
    auto* checkNames = new wxCheckBox(this, wxID_ANY, _("Check for invalid filenames."));
    for (wxCheckBox* box : {removeFiles, removePhp, checkNames})
        previewColumn->Add(box, 0, wxALL, 5);

    m_FileTypeList->Bind(wxEVT_LEFT_DCLICK, &COptionsPage4::OnListDoubleClick, this);
    timeout->SetValidator(wxGenericValidator(&m_PublishTimeout));
    enableLogging->SetValidator(wxGenericValidator(&m_EnableLogging));
    m_ImagesPrefixCtrl->SetValidator(wxTextValidator(wxFILTER_NONE, &m_ImagesPrefix));
    usePageName->SetValidator(wxGenericValidator(&m_UsePageName));
    scope->SetValidator(wxGenericValidator(&m_PreviewScope));
    removeFiles->SetValidator(wxGenericValidator(&m_RemovePreviewFiles));
    removePhp->SetValidator(wxGenericValidator(&m_PreviewRemovePHP));
    checkNames->SetValidator(wxGenericValidator(&m_CheckFilenames));
}

void COptionsPage4::InitPage()
{
    m_ImagesPrefixCtrl->Enable(!m_UsePageName);
    m_FileTypeList->DeleteAllItems();
    for (const wxString& entry : m_FileTypes)
    {
        const long row = m_FileTypeList->InsertItem(m_FileTypeList->GetItemCount(), GetToken(entry, 0, '|'));
        m_FileTypeList->SetItem(row, 1, GetToken(entry, 1, '|'));
    }
    for (int column = 0; column < 2; ++column)
    {
        // Wide enough for the header and for every row.
        m_FileTypeList->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
        const int header = m_FileTypeList->GetColumnWidth(column);
        m_FileTypeList->SetColumnWidth(column, wxLIST_AUTOSIZE);
        if (m_FileTypeList->GetColumnWidth(column) < header)
            m_FileTypeList->SetColumnWidth(column, header);
    }
}

void COptionsPage4::ApplyPage()
{
    m_FileTypes.clear();
    for (int row = 0; row < m_FileTypeList->GetItemCount(); ++row)
        m_FileTypes.Add(m_FileTypeList->GetItemText(row, 0) + wxS("|") + m_FileTypeList->GetItemText(row, 1));
}

void COptionsPage4::OnViewLog(wxCommandEvent&)
{
    const wxString path = GetPublishLogFile();
    if (!wxFileName::FileExists(path))
    {
        const wxString folder = wxFileName(path).GetPath();
        if (!wxFileName::DirExists(folder))
            MakeDirectory(folder);
        wxFFile created;
        wxLogNull quiet;
        created.Open(path, wxS("a"));
    }
    wxLaunchDefaultApplication(path);
}

void COptionsPage4::OnClearLog(wxCommandEvent&)
{
    if (wxMessageBox(_("Are you sure you want to clear the contents of the log file?"), _("Clear Log"),
                     wxYES_NO | wxICON_QUESTION, nullptr) != wxYES)
        return;
    const wxString path = GetPublishLogFile();
    if (wxFileName::FileExists(path))
        wxRemoveFile(path);
}

void COptionsPage4::OnUsePageName(wxCommandEvent& event)
{
    m_ImagesPrefixCtrl->Enable(!event.IsChecked());
    event.Skip();
}

void COptionsPage4::OnAdd(wxCommandEvent&)
{
    CAddFileTypeDlg dialog(this, ID_FILE_TYPE_DIALOG, _("File Extension"));
    dialog.Centre();
    if (dialog.ShowModal() != wxID_OK)
        return;
    const long row = m_FileTypeList->InsertItem(m_FileTypeList->GetItemCount(), dialog.m_Extension);
    m_FileTypeList->SetItem(row, 1, dialog.m_Folder);
}

void COptionsPage4::OnEdit(wxCommandEvent&)
{
    const long row = m_FileTypeList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row < 0)
        return;
    CAddFileTypeDlg dialog(this, ID_FILE_TYPE_DIALOG, _("File Extension"));
    dialog.m_Extension = m_FileTypeList->GetItemText(row, 0);
    dialog.m_Folder = m_FileTypeList->GetItemText(row, 1);
    dialog.Centre();
    dialog.SetTitle(_("Edit File Type"));
    if (dialog.ShowModal() != wxID_OK)
        return;
    m_FileTypeList->SetItem(row, 0, dialog.m_Extension);
    m_FileTypeList->SetItem(row, 1, dialog.m_Folder);
}

void COptionsPage4::OnRemove(wxCommandEvent&)
{
    const long row = m_FileTypeList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row >= 0)
        m_FileTypeList->DeleteItem(row);
}

void COptionsPage4::OnListDoubleClick(wxMouseEvent& event)
{
    wxCommandEvent edit(wxEVT_BUTTON, ID_EDIT);
    OnEdit(edit);
    event.Skip();
}
