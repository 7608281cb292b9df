#include "app/UpdateCheck.h"

#include "app/TessaraApp.h"
#include "app/WebLinks.h"
#include "core/DarkAppearance.h"
#include "core/SettingsStore.h"
#include "platform/Download.h"

#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <vector>

const char* const ProgramVersion = "13.2.1";

namespace
{
const char* const DefaultUpdateHost = MakerHost;

// The numbers between the dots; text after the digits of a part is ignored.
std::vector<unsigned long> VersionNumbers(const wxString& version)
{
    std::vector<unsigned long> numbers;
    for (const wxString& part : wxSplit(version, '.', '\0'))
    {
        unsigned long number = 0;
        for (wxUniChar c : part)
        {
            if (c < '0' || c > '9')
                break;
            number = std::min(number * 10 + (c - '0'), 1000000000ul);
        }
        numbers.push_back(number);
    }
    return numbers;
}
} // namespace

wxString GetUpdateHost()
{
    wxString host = OpenSettingsStore()->Read(wxS("/UpdateHost"), wxString(DefaultUpdateHost));
    host.Trim(true).Trim(false);
    // Only a host name with an optional port: nothing that changes the address.
    if (host.empty() || host.find_first_of(wxS("/?#@\\ ")) != wxString::npos)
        host = DefaultUpdateHost;
    return host;
}

wxString GetUpdateEndpoint()
{
    return wxS("https://") + GetUpdateHost() + wxS("/version.php");
}

wxString GetDownloadPage()
{
    return wxS("https://") + GetUpdateHost() + wxS("/download.html");
}

wxString ParseLatestVersion(const wxString& reply)
{
    size_t start = 0;
    while (start < reply.length() && wxIsspace(reply[start]))
        ++start;
    size_t end = start;
    while (end < reply.length() &&
           ((reply[end] >= '0' && reply[end] <= '9') || (reply[end] == '.' && end > start && end + 1 < reply.length() &&
                                                         reply[end + 1] >= '0' && reply[end + 1] <= '9')))
        ++end;
    return reply.Mid(start, end - start);
}

bool IsNewerVersion(const wxString& installed, const wxString& latest)
{
    std::vector<unsigned long> mine = VersionNumbers(installed);
    std::vector<unsigned long> theirs = VersionNumbers(latest);
    const size_t count = std::max(mine.size(), theirs.size());
    mine.resize(count, 0);
    theirs.resize(count, 0);
    return mine < theirs;
}

UpdateCheckOutcome QueryLatestVersion(const wxString& endpoint, const wxString& caFile)
{
    DownloadOptions options;
    options.httpsOnly = true;
    options.postEmptyForm = true;
    options.caFile = caFile;
    options.connectTimeoutSeconds = 20;
    options.timeoutSeconds = 60;
    options.maxBytes = 64 * 1024;
    UpdateCheckOutcome outcome;
    wxMemoryBuffer data;
    if (!DownloadToMemory(endpoint, data, options).IsOk())
        return outcome;
    const wxString reply = wxString::FromUTF8(static_cast<const char*>(data.GetData()), data.GetDataLen());
    outcome.latestVersion = ParseLatestVersion(reply);
    if (outcome.latestVersion.empty())
        return outcome;
    outcome.result = IsNewerVersion(ProgramVersion, outcome.latestVersion) ? UpdateCheckOutcome::Newer
                                                                           : UpdateCheckOutcome::UpToDate;
    return outcome;
}

void CheckForUpdates(wxWindow* parent, bool interactive)
{
    const UpdateCheckOutcome outcome = QueryLatestVersion(GetUpdateEndpoint());
    switch (outcome.result)
    {
    case UpdateCheckOutcome::Failed:
        wxMessageBox(wxS("Unable to query latest version!"), wxS("Corvela"), wxOK | wxICON_WARNING, parent);
        break;
    case UpdateCheckOutcome::Newer:
    {
        CUpdateAvailableDlg dialog(parent, wxID_ANY, _("Corvela Update"));
        dialog.SetCurrentVersion(ProgramVersion);
        dialog.SetNewVersion(outcome.latestVersion);
        dialog.ShowModal();
        break;
    }
    case UpdateCheckOutcome::UpToDate:
        if (interactive)
            wxMessageBox(_("Corvela is up-to-date"), wxS("Corvela"), wxOK | wxICON_INFORMATION, parent);
        break;
    }
}

// ---------------------------------------------------------------------------
// The update notice

wxIMPLEMENT_DYNAMIC_CLASS(CUpdateAvailableDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CUpdateAvailableDlg, wxDialog) wxEND_EVENT_TABLE()

    CUpdateAvailableDlg::CUpdateAvailableDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                                             const wxPoint& position, const wxSize& size, long style)
    : wxDialog(parent, id, title, position, size, style)
{
    CreateControls();
    GetSizer()->SetSizeHints(this);
    Centre();
}

void CUpdateAvailableDlg::CreateControls()
{
    const CTessaraApp* app = dynamic_cast<CTessaraApp*>(wxTheApp);
    if (app && app->SmallFont)
        SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Smaller());

    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    wxStaticBoxSizer* info = new wxStaticBoxSizer(wxVERTICAL, this, _("Update Information"));
    info->Add(new wxStaticText(info->GetStaticBox(), wxID_ANY, _("A newer version of Corvela is available.")), 0, wxALL,
              5);
    top->Add(info, 0, wxEXPAND | wxALL, 5);

    wxStaticBoxSizer* version = new wxStaticBoxSizer(wxVERTICAL, this, _("Version"));
    wxWindow* box = version->GetStaticBox();
    const wxSize captionSize(ConvertDialogToPixels(wxSize(110, -1)).x, -1);
    wxBoxSizer* currentRow = new wxBoxSizer(wxHORIZONTAL);
    currentRow->Add(new wxStaticText(box, wxID_ANY, _("Current installed version:"), wxDefaultPosition, captionSize), 0,
                    wxALL, 5);
    m_currentVersion = new wxStaticText(box, wxID_ANY, wxS("1.0.0"));
    currentRow->Add(m_currentVersion, 0, wxALL, 5);
    version->Add(currentRow, 0, wxALL, 5);
    wxBoxSizer* newRow = new wxBoxSizer(wxHORIZONTAL);
    newRow->Add(new wxStaticText(box, wxID_ANY, _("New version:"), wxDefaultPosition, captionSize), 0, wxALL, 5);
    m_newVersion = new wxStaticText(box, wxID_ANY, wxS("1.0.0"));
    newRow->Add(m_newVersion, 0, wxALL, 5);
    version->Add(newRow, 0, wxALL, 5);
    top->Add(version, 0, wxEXPAND | wxALL, 5);

    wxStaticBoxSizer* download = new wxStaticBoxSizer(wxVERTICAL, this, _("Download"));
    wxWindow* downloadBox = download->GetStaticBox();
    download->Add(new wxStaticText(downloadBox, wxID_ANY, _("Click on the link below to visit the download page:"),
                                   wxDefaultPosition, wxSize(ConvertDialogToPixels(wxSize(200, -1)).x, -1)),
                  0, wxALL, 5);
    const wxString page = GetDownloadPage();
    wxHyperlinkCtrl* link = new wxHyperlinkCtrl(downloadBox, wxID_ANY, page, page);
    if (IsDarkMode())
    {
        link->SetNormalColour(wxColour(255, 255, 255));
        link->SetHoverColour(wxColour(164, 164, 164));
    }
    download->Add(link, 0, wxALL, 5);
    top->Add(download, 0, wxEXPAND | wxALL, 5);

    top->Add(new wxButton(this, wxID_OK, _("OK")), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
}

void CUpdateAvailableDlg::SetCurrentVersion(const wxString& version)
{
    m_currentVersion->SetLabel(version);
}

void CUpdateAvailableDlg::SetNewVersion(const wxString& version)
{
    m_newVersion->SetLabel(version);
}

wxString CUpdateAvailableDlg::GetCurrentVersion() const
{
    return m_currentVersion->GetLabel();
}

wxString CUpdateAvailableDlg::GetNewVersion() const
{
    return m_newVersion->GetLabel();
}
