#include "site/publish/PublishDlg.h"

#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "objects/properties/PropertyServices.h"
#include "output/PublishServices.h"
#include "site/SelectPageDlg.h"
#include "site/publish/PublishExplore.h"
#include "site/publish/PublishFileTypesDlg.h"
#include "site/publish/PublishLocationDlg.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dirdlg.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CPublishDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CPublishDlg, wxDialog)
    EVT_BUTTON(CPublishDlg::ID_ADD, CPublishDlg::OnAdd)
    EVT_BUTTON(CPublishDlg::ID_EDIT, CPublishDlg::OnEdit)
    EVT_BUTTON(CPublishDlg::ID_COPY, CPublishDlg::OnCopy)
    EVT_BUTTON(CPublishDlg::ID_DELETE, CPublishDlg::OnDelete)
    EVT_LIST_DELETE_ITEM(CPublishDlg::ID_LIST, CPublishDlg::OnItemDeleted)
    EVT_BUTTON(wxID_OK, CPublishDlg::OnOk)
    EVT_CHOICE(CPublishDlg::ID_SCOPE, CPublishDlg::OnScopeChanged)
    EVT_CHOICE(CPublishDlg::ID_FILES, CPublishDlg::OnFilesChanged)
    EVT_BUTTON(CPublishDlg::ID_SELECT_PAGE, CPublishDlg::OnSelectPage)
    EVT_BUTTON(CPublishDlg::ID_FILTER, CPublishDlg::OnFilter)
    EVT_BUTTON(CPublishDlg::ID_EXPLORE, CPublishDlg::OnExplore)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{
    const long kLocationDialogStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL;
} // namespace

std::function<int(wxDialog& dialog)>& CPublishDlg::ModalRunner()
{
    static std::function<int(wxDialog&)> runner = [](wxDialog& dialog) { return dialog.ShowModal(); };
    return runner;
}

std::function<wxString(const wxString& message)>& CPublishDlg::FolderChooser()
{
    static std::function<wxString(const wxString&)> chooser = [](const wxString& message)
    { return wxDirSelector(message, wxEmptyString, wxDD_DEFAULT_STYLE, wxDefaultPosition, nullptr); };
    return chooser;
}

std::function<void(const wxString& text, const wxString& caption)>& CPublishDlg::Notifier()
{
    static std::function<void(const wxString&, const wxString&)> notifier =
        [](const wxString& text, const wxString& caption)
    { wxMessageBox(text, caption, wxOK | wxICON_WARNING, nullptr); };
    return notifier;
}

CPublishDlg::CPublishDlg()
{
    Init();
}

CPublishDlg::CPublishDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                         const wxSize& size, long style)
{
    Init();
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, position, size, style, wxS("dialog"));
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
}

CPublishDlg::~CPublishDlg() = default;

void CPublishDlg::Init()
{
    m_Location = CPublishLocation();
    m_LocationName.clear();
    m_Scope = 0;
    m_Files = 0;
    m_Backup = 0;
    m_Doc = nullptr;
    m_Page = nullptr;
    const std::unique_ptr<wxConfigBase> settings = CPublishServices::OpenSettings();
    settings->SetPath(wxS("/"));
    m_FileTypes = settings->Read(wxS("PublishFileTypes"), wxEmptyString);
}

void CPublishDlg::CreateControls()
{
    if (CPropertyServices::Get().IsSmallFont())
        SetFont(*wxSMALL_FONT);
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 1, wxEXPAND | wxALL, 5);

    auto* locationBox = new wxStaticBoxSizer(wxHORIZONTAL, this, _("Location"));
    inner->Add(locationBox, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    auto* locationRow = new wxBoxSizer(wxHORIZONTAL);
    locationBox->Add(locationRow, 1, wxEXPAND | wxBOTTOM, 5);
    m_list = new wxListCtrl(locationBox->GetStaticBox(), ID_LIST, wxDefaultPosition,
                            ConvertDialogToPixels(wxSize(220, 100)), wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_THEME);
    locationRow->Add(m_list, 1, wxEXPAND | wxALL, 5);
    auto* buttonColumn = new wxBoxSizer(wxVERTICAL);
    locationRow->Add(buttonColumn, 0, wxEXPAND, 0);
    wxWindow* box = locationBox->GetStaticBox();
    buttonColumn->Add(new wxButton(box, ID_ADD, _("&Add...")), 0, wxEXPAND | wxALL, 5);
    buttonColumn->Add(new wxButton(box, ID_EDIT, _("&Edit...")), 0, wxEXPAND | wxALL, 5);
    buttonColumn->Add(new wxButton(box, ID_COPY, _("&Copy...")), 0, wxEXPAND | wxALL, 5);
    buttonColumn->Add(new wxButton(box, ID_DELETE, _("&Delete")), 0, wxEXPAND | wxALL, 5);
    buttonColumn->Add(7, 8, 1, wxEXPAND | wxALL, 5);
    buttonColumn->Add(new wxButton(box, ID_EXPLORE, _("E&xplore...")), 0, wxEXPAND | wxALL, 5);

    auto* pagesBox = new wxStaticBoxSizer(wxVERTICAL, this, _("Pages to publish"));
    inner->Add(pagesBox, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    wxWindow* pages = pagesBox->GetStaticBox();
    const int centred = wxALIGN_CENTER_VERTICAL | wxALL;
    auto label = [this, pages](const wxString& text)
    { return new wxStaticText(pages, wxID_STATIC, text, wxDefaultPosition, ConvertDialogToPixels(wxSize(40, -1))); };
    const wxSize choiceSize = ConvertDialogToPixels(wxSize(220, -1));

    auto* scopeRow = new wxBoxSizer(wxHORIZONTAL);
    pagesBox->Add(scopeRow, 0, wxEXPAND, 0);
    scopeRow->Add(label(_("Pu&blish:")), 0, centred, 5);
    const wxString scopes[] = {_("Entire website"), _("Selected page only"), _("Selected page and sub pages")};
    m_scope = new wxChoice(pages, ID_SCOPE, wxDefaultPosition, choiceSize, WXSIZEOF(scopes), scopes);
    scopeRow->Add(m_scope, 1, centred, 5);

    auto* pageRow = new wxBoxSizer(wxHORIZONTAL);
    pagesBox->Add(pageRow, 0, wxEXPAND, 0);
    pageRow->Add(label(_("Page:")), 0, centred, 5);
    m_pageText = new wxTextCtrl(pages, ID_PAGE, wxEmptyString, wxDefaultPosition, choiceSize, wxTE_READONLY);
    m_pageText->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    pageRow->Add(m_pageText, 1, centred, 5);
    m_selectPage = new wxButton(pages, ID_SELECT_PAGE, _("&Select..."));
    pageRow->Add(m_selectPage, 0, centred, 5);

    auto* filesRow = new wxBoxSizer(wxHORIZONTAL);
    pagesBox->Add(filesRow, 0, wxEXPAND, 0);
    filesRow->Add(label(_("Files:")), 0, centred, 5);
    const wxString files[] = {
        _("Publish all files"), _("Publish HTML files only"), _("Publish files of modified objects only"),
        _("Publish all files except sitemap.xml/robots.txt"), _("Publish only specific files (filter)")};
    m_files = new wxChoice(pages, ID_FILES, wxDefaultPosition, choiceSize, WXSIZEOF(files), files);
    filesRow->Add(m_files, 1, centred, 5);
    m_filter = new wxButton(pages, ID_FILTER, _("Filter..."));
    filesRow->Add(m_filter, 0, centred, 5);

    auto* backupRow = new wxBoxSizer(wxHORIZONTAL);
    pagesBox->Add(backupRow, 0, wxEXPAND | wxBOTTOM, 5);
    backupRow->Add(label(_("Backup:")), 0, centred, 5);
    const wxString backups[] = {_("No backup"), _("Make a backup of the project file (.cvl only)"),
                                _("Make a complete backup of the project in zip format")};
    auto* backup = new wxChoice(pages, ID_BACKUP, wxDefaultPosition, choiceSize, WXSIZEOF(backups), backups);
    backupRow->Add(backup, 1, centred, 5);

    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(buttonRow, 0, wxEXPAND | wxLEFT | wxTOP, 5);
    buttonRow->Add(7, 8, 1, centred, 5);
    buttonRow->Add(new wxButton(this, wxID_CANCEL, _("Cancel")), 0,
                   wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxRIGHT, 5);
    auto* publish = new wxButton(this, wxID_OK, _("&Publish"));
    buttonRow->Add(publish, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxRIGHT, 5);
    publish->SetDefault();

    m_list->InsertColumn(0, _("Name"));
    m_list->InsertColumn(1, _("Location"));
    if (LoadLocations())
    {
        for (const CPublishLocation& location : m_Locations)
            AppendRow(std::make_unique<CPublishLocation>(location));
    }
    else
        AddDefaultLocation();
    m_list->SetColumnWidth(0, wxLIST_AUTOSIZE);
    m_list->SetColumnWidth(1, wxLIST_AUTOSIZE);

    m_scope->SetValidator(wxGenericValidator(&m_Scope));
    m_files->SetValidator(wxGenericValidator(&m_Files));
    backup->SetValidator(wxGenericValidator(&m_Backup));
    m_list->Bind(wxEVT_LEFT_DCLICK, &CPublishDlg::OnListDoubleClick, this);
}

void CPublishDlg::AddDefaultLocation()
{
    auto location = std::make_unique<CPublishLocation>();
    location->Type = 0;
    location->Name = _("My Computer");
    location->Folder = wxStandardPaths::Get().GetDocumentsDir();
    const wxString chosen =
        FolderChooser() ? FolderChooser()(_("Please select the default (local) publish folder:")) : wxString();
    if (!chosen.empty())
        location->Folder = chosen;
    location->Port = 21;
    location->Passive = true;
    AppendRow(std::move(location));
    UpdateLocations();
}

void CPublishDlg::AppendRow(std::unique_ptr<CPublishLocation> location)
{
    const long row = m_list->InsertItem(m_list->GetItemCount(), location->Name);
    m_rows.insert(m_rows.begin() + row, std::move(location));
    SetRowTexts(row);
}

void CPublishDlg::SetRowTexts(long row)
{
    const CPublishLocation& location = *m_rows[static_cast<size_t>(row)];
    m_list->SetItem(row, 0, location.Name);
    m_list->SetItem(row, 1, location.Type == 0 ? location.Folder : location.Host);
}

CPublishLocation* CPublishDlg::GetRowLocation(long row) const
{
    if (row < 0 || static_cast<size_t>(row) >= m_rows.size())
        return nullptr;
    return m_rows[static_cast<size_t>(row)].get();
}

long CPublishDlg::GetSelectedRow() const
{
    return m_list ? m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) : -1;
}

void CPublishDlg::SelectOnly(long row)
{
    for (long i = 0; i < m_list->GetItemCount(); ++i)
        m_list->SetItemState(i, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    if (row >= 0)
        m_list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                             wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

bool CPublishDlg::LoadLocations()
{
    const std::unique_ptr<wxConfigBase> settings = CPublishServices::OpenSettings();
    return LoadPublishLocations(*settings, m_Locations);
}

void CPublishDlg::UpdateLocations()
{
    m_Locations.clear();
    for (const std::unique_ptr<CPublishLocation>& row : m_rows)
        m_Locations.push_back(*row);
    SaveLocations();
}

void CPublishDlg::SaveLocations()
{
    wxString error;
    bool saved = true;
    {
        const std::unique_ptr<wxConfigBase> settings = CPublishServices::OpenSettings();
        saved = SavePublishLocations(*settings, m_Locations, &error);
    }
    if (!saved && Notifier())
        Notifier()(wxString::Format(_("The password could not be saved, because the system's keyring did not "
                                      "accept it:\n%s\n\nIt is used for this publish only; enter it again in the "
                                      "location's settings next time."),
                                    error),
                   _("Publish Location"));
}

void CPublishDlg::InitControls()
{
    long selected = m_list->GetItemCount() > 0 ? 0 : -1;
    if (!m_LocationName.empty())
        for (size_t i = 0; i < m_rows.size(); ++i)
            if (m_rows[i]->Name.IsSameAs(m_LocationName, false))
            {
                selected = static_cast<long>(i);
                break;
            }
    SelectOnly(selected);
    if (m_Scope == 1 || m_Scope == 2)
    {
        ShowPageName();
        m_selectPage->Enable(true);
    }
    else
        m_selectPage->Enable(false);
    m_filter->Enable(m_Files == 4);
}

void CPublishDlg::ShowPageName()
{
    if (m_Page)
        m_pageText->ChangeValue(m_Page->m_name);
}

void CPublishDlg::FillLocationDialog(CPublishLocationDlg& dialog, const CPublishLocation& location)
{
    dialog.m_Type = location.Type;
    dialog.m_Name = location.Name;
    dialog.m_Host = location.Host;
    dialog.m_Folder = location.Folder;
    dialog.m_UserName = location.UserName;
    dialog.m_Password = location.Password;
    dialog.m_Port = location.Port;
    dialog.m_Passive = location.Passive;
    dialog.m_URL = location.URL;
    dialog.m_ClearControlChannel = location.ClearControlChannel;
    dialog.m_LogLevel = location.LogLevel;
    dialog.m_TrustedCertFingerprint = location.TrustedCertFingerprint;
    if (location.Type == 0)
        dialog.ShowLocalControls();
    else
        dialog.ShowRemoteControls();
}

void CPublishDlg::TakeLocationDialog(const CPublishLocationDlg& dialog, CPublishLocation& location)
{
    // A certificate trusted for one server is not trusted for another.
    const bool sameServer =
        location.Type == dialog.m_Type && location.Host == dialog.m_Host && location.Port == dialog.m_Port;
    location.Type = dialog.m_Type;
    location.Name = dialog.m_Name;
    location.Host = dialog.m_Host;
    location.Folder = dialog.m_Folder;
    location.UserName = dialog.m_UserName;
    location.Password = dialog.m_Password;
    location.Port = dialog.m_Port;
    location.Passive = dialog.m_Passive;
    location.URL = dialog.m_URL;
    location.ClearControlChannel = dialog.m_ClearControlChannel;
    location.LogLevel = dialog.m_LogLevel;
    location.TrustedCertFingerprint = sameServer ? dialog.m_TrustedCertFingerprint : wxString();
}

void CPublishDlg::OnAdd(wxCommandEvent&)
{
    CPublishLocationDlg dialog(this, wxID_ANY, _("Add Publish Location"), wxDefaultPosition, wxDefaultSize,
                               kLocationDialogStyle);
    dialog.m_Type = 1;
    dialog.ShowRemoteControls();
    dialog.Centre(wxBOTH);
    if (ModalRunner()(dialog) != wxID_OK)
        return;
    auto location = std::make_unique<CPublishLocation>();
    location->Type = dialog.m_Type;
    location->Host = dialog.m_Host;
    location->Port = dialog.m_Port;
    TakeLocationDialog(dialog, *location);
    AppendRow(std::move(location));
    UpdateLocations();
    SelectOnly(m_list->GetItemCount() - 1);
}

void CPublishDlg::EditSelected()
{
    const long row = GetSelectedRow();
    CPublishLocation* location = GetRowLocation(row);
    if (!location)
        return;
    CPublishLocationDlg dialog(this, wxID_ANY, _("Add Publish Location"), wxDefaultPosition, wxDefaultSize,
                               kLocationDialogStyle);
    FillLocationDialog(dialog, *location);
    dialog.Centre(wxBOTH);
    if (ModalRunner()(dialog) != wxID_OK)
        return;
    TakeLocationDialog(dialog, *location);
    SetRowTexts(row);
    UpdateLocations();
}

void CPublishDlg::OnEdit(wxCommandEvent&)
{
    EditSelected();
}

void CPublishDlg::OnListDoubleClick(wxMouseEvent& event)
{
    EditSelected();
    event.Skip();
}

void CPublishDlg::OnCopy(wxCommandEvent&)
{
    const CPublishLocation* source = GetRowLocation(GetSelectedRow());
    if (!source)
        return;
    CPublishLocationDlg dialog(this, wxID_ANY, _("Add Publish Location"), wxDefaultPosition, wxDefaultSize,
                               kLocationDialogStyle);
    FillLocationDialog(dialog, *source);
    dialog.m_Name = _("Copy of ") + source->Name;
    // Trust belongs to the location it was given for.
    dialog.m_TrustedCertFingerprint.clear();
    dialog.Centre(wxBOTH);
    if (ModalRunner()(dialog) != wxID_OK)
        return;
    auto location = std::make_unique<CPublishLocation>();
    location->Type = dialog.m_Type;
    location->Host = dialog.m_Host;
    location->Port = dialog.m_Port;
    TakeLocationDialog(dialog, *location);
    AppendRow(std::move(location));
    UpdateLocations();
    SelectOnly(m_list->GetItemCount() - 1);
}

void CPublishDlg::OnDelete(wxCommandEvent&)
{
    const long row = GetSelectedRow();
    if (!GetRowLocation(row))
        return;
    m_list->DeleteItem(row);
    m_rows.erase(m_rows.begin() + row);
    // Saving the shorter list also removes the dropped passwords from the
    // secret store.
    UpdateLocations();
    SelectOnly(-1);
}

void CPublishDlg::OnItemDeleted(wxListEvent& event)
{
    event.Skip();
}

void CPublishDlg::OnOk(wxCommandEvent& event)
{
    const CPublishLocation* location = GetRowLocation(GetSelectedRow());
    if (!location)
        return;
    m_Location = *location;
    m_LocationName = location->Name;
    event.Skip();
}

void CPublishDlg::OnScopeChanged(wxCommandEvent& event)
{
    const int scope = event.GetSelection();
    if (scope == 1 || scope == 2)
    {
        ShowPageName();
        m_selectPage->Enable(true);
    }
    else
    {
        m_selectPage->Enable(false);
        m_pageText->ChangeValue(wxEmptyString);
    }
    event.Skip();
}

void CPublishDlg::OnFilesChanged(wxCommandEvent& event)
{
    m_Files = event.GetSelection();
    m_filter->Enable(m_Files == 4);
    event.Skip();
}

void CPublishDlg::OnSelectPage(wxCommandEvent&)
{
    CSelectPageDlg picker(this, 10107, _("Select Page"), wxDefaultPosition, wxDefaultSize,
                          wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX | wxTAB_TRAVERSAL);
    picker.m_document = m_Doc;
    picker.m_allowFolders = true;
    picker.FillPageTree();
    if (ModalRunner()(picker) != wxID_OK)
        return;
    m_Page = picker.m_pickedItem;
    ShowPageName();
}

void CPublishDlg::OnFilter(wxCommandEvent&)
{
    if (m_files->GetSelection() != 4)
        return;
    CPublishSelectDlg select(this, 10758, _("Select Files to Publish"), wxDefaultPosition, wxDefaultSize,
                             wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    select.m_FileTypes = m_FileTypes;
    select.ApplyFileTypes();
    if (ModalRunner()(select) != wxID_OK)
        return;
    select.CollectFileTypes();
    m_FileTypes = select.m_FileTypes;
    const std::unique_ptr<wxConfigBase> settings = CPublishServices::OpenSettings();
    settings->SetPath(wxS("/"));
    settings->Write(wxS("PublishFileTypes"), m_FileTypes);
}

void CPublishDlg::OnExplore(wxCommandEvent&)
{
    CPublishLocation* location = GetRowLocation(GetSelectedRow());
    if (!location)
        return;
    if (location->Type == 0)
    {
        wxLaunchDefaultApplication(location->Folder);
        return;
    }
    if (location->Type < 1 || location->Type > 4)
        return;
    ExploreRequest request;
    request.host = location->Host;
    request.userName = location->UserName;
    request.password = location->Password;
    request.passive = location->Passive;
    request.port = location->Port;
    request.folder = location->Folder;
    request.clearControlChannel = location->ClearControlChannel;
    request.trustedCertFingerprint = location->TrustedCertFingerprint;
    if (location->Type == 1)
        request.manager = ExploreRequest::Manager::Ftp;
    else if (location->Type == 4)
        request.manager = ExploreRequest::Manager::Sftp;
    else
    {
        request.manager = ExploreRequest::Manager::Ftps;
        request.mode = location->Type - 1;
    }
    wxString home = location->Folder;
    if (ExploreServer(this, request, home) && !home.empty())
        location->Folder = home;
}

void RegisterPublishDialog()
{
    CPublishServices::Get().publishDialog = [](PublishChoices& choices)
    {
        CPublishDlg dialog(CPropertyServices::Get().GetMainFrame(), wxID_ANY, _("Publish Website"), wxDefaultPosition,
                           wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
        dialog.m_LocationName = choices.locationName;
        dialog.m_Scope = choices.scope;
        dialog.m_Page = choices.pageItem;
        dialog.m_Doc = choices.document;
        dialog.m_Files = choices.files;
        dialog.InitControls();
        dialog.Centre(wxBOTH);
        if (dialog.ShowModal() != wxID_OK)
            return false;
        choices.location = dialog.m_Location;
        choices.locationName = dialog.m_LocationName;
        choices.scope = dialog.m_Scope;
        choices.pageItem = dialog.m_Page;
        choices.files = dialog.m_Files;
        choices.filter = dialog.m_FileTypes;
        choices.backup = dialog.m_Backup;
        return true;
    };
}
