#include "site/publish/PublishLocationDlg.h"

#include "objects/properties/PropertyServices.h"
#include "output/PublishServices.h"
#include "output/publish/PublishTrust.h"
#include "output/publish/PublishWorkers.h"
#include "platform/FtpsClient.h"
#include "platform/SftpClient.h"
#include "site/publish/PublishExplore.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dirdlg.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CPublishLocationDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CPublishLocationDlg, wxDialog)
    EVT_CHOICE(CPublishLocationDlg::ID_TYPE, CPublishLocationDlg::OnTypeChanged)
    EVT_BUTTON(CPublishLocationDlg::ID_BROWSE, CPublishLocationDlg::OnBrowse)
    EVT_BUTTON(CPublishLocationDlg::ID_TEST, CPublishLocationDlg::OnTest)
    EVT_BUTTON(CPublishLocationDlg::ID_EXPLORE, CPublishLocationDlg::OnExplore)
    EVT_CHECKBOX(CPublishLocationDlg::ID_CLEAR_CONTROL_CHANNEL, CPublishLocationDlg::OnClearControlChannel)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{
    // The port that each type sets when it is chosen (0: unchanged).
    int DefaultPort(int type)
    {
        switch (type)
        {
        case 1:
        case 3:
            return 21;
        case 2:
            return 990;
        case 4:
            return 22;
        default:
            return 0;
        }
    }

    const int kTestTimeoutSeconds = 15;

    wxString KitErrorText(const wxString& text)
    {
        wxString shown = text;
        shown.Replace(wxS("Chilkat"), wxS("SecureFtp"));
        return shown;
    }

    wxString SuccessText()
    {
        return _("Succesfully connected to the FTP server.\nThe server address, username and password is correct!");
    }
} // namespace

CPublishLocationDlg::CPublishLocationDlg()
{
    Init();
}

CPublishLocationDlg::CPublishLocationDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                         const wxPoint& position, const wxSize& size, long style)
{
    Init();
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, position, size, style, wxS("dialog"));
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
}

void CPublishLocationDlg::Init()
{
    m_Name = _("New location");
    m_Type = 0;
    m_Host.clear();
    m_Port = 21;
    m_UserName.clear();
    m_Password.clear();
    m_Folder.clear();
    m_Passive = true;
    m_URL = wxS("http://");
    m_ClearControlChannel = false;
    m_LogLevel = 1;
    m_TrustedCertFingerprint.clear();
}

void CPublishLocationDlg::CreateControls()
{
    if (CPropertyServices::Get().IsSmallFont())
        SetFont(*wxSMALL_FONT);
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    const int centred = wxALIGN_CENTER_VERTICAL | wxALL;
    auto label = [this](wxWindowID id, const wxString& text, int width, int height = -1)
    { return new wxStaticText(this, id, text, wxDefaultPosition, FromDIP(wxSize(width, height))); };
    auto row = [top](int flags)
    {
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        top->Add(sizer, 0, wxEXPAND | flags, 5);
        return sizer;
    };

    wxBoxSizer* nameRow = row(wxLEFT | wxRIGHT | wxTOP);
    nameRow->Add(label(wxID_STATIC, _("&Name:"), 50), 0, centred, 5);
    nameRow->Add(new wxTextCtrl(this, ID_NAME, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(238, -1)), 0,
                                wxGenericValidator(&m_Name)),
                 1, centred, 5);

    wxBoxSizer* typeRow = row(wxLEFT | wxRIGHT);
    typeRow->Add(label(wxID_STATIC, _("Type:"), 50), 0, centred, 5);
    const wxString types[] = {_("Local folder"), _("FTP server"), wxS("FTP with TLS/SSL (Port 990 - Implicit)"),
                              wxS("FTP with TLS/SSL (AUTH TLS - Explicit)"), wxS("SFTP using SSH2 (Secure Shell)")};
    typeRow->Add(new wxChoice(this, ID_TYPE, wxDefaultPosition, FromDIP(wxSize(238, -1)), WXSIZEOF(types), types, 0,
                              wxGenericValidator(&m_Type)),
                 1, centred, 5);

    wxBoxSizer* urlRow = row(wxLEFT | wxRIGHT);
    urlRow->Add(label(wxID_STATIC, _("UR&L:"), 50), 0, centred, 5);
    urlRow->Add(new wxTextCtrl(this, ID_URL, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(238, -1)), 0,
                               wxGenericValidator(&m_URL)),
                1, centred, 5);

    wxBoxSizer* hostRow = row(wxLEFT | wxRIGHT);
    m_hostLabel = label(ID_HOST_LABEL, _("&Host:"), 50);
    hostRow->Add(m_hostLabel, 0, centred, 5);
    m_host = new wxTextCtrl(this, ID_HOST, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(110, -1)), 0,
                            wxGenericValidator(&m_Host));
    hostRow->Add(m_host, 0, centred, 5);
    m_portLabel = label(ID_PORT_LABEL, _("P&ort:"), 40);
    hostRow->Add(m_portLabel, 0, centred, 5);
    m_port = new wxTextCtrl(this, ID_PORT, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(40, -1)), 0,
                            wxGenericValidator(&m_Port));
    hostRow->Add(m_port, 0, centred, 5);

    wxBoxSizer* userRow = row(wxLEFT | wxRIGHT);
    m_userLabel = label(ID_USER_LABEL, _("&Username:"), 50);
    userRow->Add(m_userLabel, 0, centred, 5);
    m_user = new wxTextCtrl(this, ID_USER, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(110, -1)), 0,
                            wxGenericValidator(&m_UserName));
    userRow->Add(m_user, 0, centred, 5);
    m_logLevelLabel = label(ID_PORT_LABEL, _("Log level:"), 40);
    userRow->Add(m_logLevelLabel, 0, centred, 5);
    const wxString levels[] = {_("warning"), _("info"), wxS("all")};
    m_logLevel = new wxChoice(this, ID_LOG_LEVEL, wxDefaultPosition, FromDIP(wxSize(40, -1)), WXSIZEOF(levels), levels,
                              0, wxGenericValidator(&m_LogLevel));
    userRow->Add(m_logLevel, 0, centred, 5);

    wxBoxSizer* passwordRow = row(wxLEFT | wxRIGHT);
    m_passwordLabel = label(ID_PASSWORD_LABEL, _("Pass&word:"), 50);
    passwordRow->Add(m_passwordLabel, 0, centred, 5);
    m_password = new wxTextCtrl(this, ID_PASSWORD, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(110, -1)),
                                wxTE_PASSWORD, wxGenericValidator(&m_Password));
    passwordRow->Add(m_password, 0, centred, 5);

    wxBoxSizer* folderRow = row(wxLEFT | wxRIGHT);
    m_folderLabel = label(ID_FOLDER_LABEL, _("Remote &folder:"), 50);
    folderRow->Add(m_folderLabel, 0, centred, 5);
    m_folder = new wxTextCtrl(this, ID_FOLDER, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                              wxGenericValidator(&m_Folder));
    folderRow->Add(m_folder, 1, centred, 5);
    m_browse = new wxButton(this, ID_BROWSE, _("&Browse..."));
    folderRow->Add(m_browse, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxRIGHT, 5);

    wxBoxSizer* optionsRow = row(wxLEFT | wxRIGHT | wxBOTTOM);
    optionsRow->Add(label(wxID_STATIC, wxEmptyString, 50, 5), 0, centred, 5);
    m_passive = new wxCheckBox(this, ID_PASSIVE, _("Use &passive mode for transfers"), wxDefaultPosition, wxDefaultSize,
                               0, wxGenericValidator(&m_Passive));
    optionsRow->Add(m_passive, 0, centred, 5);
    m_clearControlChannel =
        new wxCheckBox(this, ID_CLEAR_CONTROL_CHANNEL, _("Clear Control Channel"), wxDefaultPosition, wxDefaultSize, 0,
                       wxGenericValidator(&m_ClearControlChannel));
    optionsRow->Add(m_clearControlChannel, 0, centred, 5);

    // Said where the unencrypted choice is made.
    m_warning = new wxStaticText(this, ID_UNENCRYPTED_WARNING, wxEmptyString);
    m_warning->SetForegroundColour(wxColour(192, 0, 0));
    top->Add(m_warning, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    m_warning->Hide();

    wxBoxSizer* buttonRow = row(wxALL);
    buttonRow->Add(label(wxID_STATIC, wxEmptyString, 50, 5), 0, centred, 5);
    m_test = new wxButton(this, ID_TEST, _("&Test..."));
    buttonRow->Add(m_test, 0, centred, 5);
    m_explore = new wxButton(this, ID_EXPLORE, _("&Explore.."));
    buttonRow->Add(m_explore, 0, centred, 5);
    buttonRow->Add(7, 8, 1, centred, 5);
    buttonRow->Add(new wxButton(this, wxID_CANCEL, _("Cancel")), 0,
                   wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxRIGHT, 5);
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    buttonRow->Add(ok, 0, centred, 5);
    ok->SetDefault();
}

void CPublishLocationDlg::ShowServerControls(bool remote)
{
    for (wxWindow* window : std::initializer_list<wxWindow*>{m_hostLabel, m_host, m_portLabel, m_port, m_userLabel,
                                                             m_user, m_passwordLabel, m_password, m_logLevelLabel,
                                                             m_logLevel, m_passive, m_test, m_explore})
        window->Show(remote);
    m_browse->Show(!remote);
    m_clearControlChannel->Show(m_Type == 2 || m_Type == 3);
    m_folderLabel->SetLabel(remote ? _("Remote &folder:") : _("&Folder:"));
    UpdateUnencryptedWarning();
    if (GetSizer())
    {
        // The dialog shrinks or grows to what is shown now.
        SetMinSize(wxDefaultSize);
        GetSizer()->SetSizeHints(this);
    }
}

void CPublishLocationDlg::ShowLocalControls()
{
    ShowServerControls(false);
}

void CPublishLocationDlg::ShowRemoteControls()
{
    ShowServerControls(true);
}

wxString CPublishLocationDlg::GetUnencryptedWarning() const
{
    if (m_Type == 1)
        return _("Plain FTP sends the user name, the password and the files unencrypted.");
    const bool clear = m_clearControlChannel ? m_clearControlChannel->GetValue() : m_ClearControlChannel;
    if ((m_Type == 2 || m_Type == 3) && clear)
        return _("Clear Control Channel sends the commands after the login unencrypted.");
    return wxString();
}

void CPublishLocationDlg::UpdateUnencryptedWarning()
{
    if (!m_warning)
        return;
    const wxString text = GetUnencryptedWarning();
    m_warning->SetLabel(text);
    m_warning->Show(!text.empty());
}

void CPublishLocationDlg::OnTypeChanged(wxCommandEvent& event)
{
    m_Type = event.GetSelection();
    if (m_Type != 0)
        ShowRemoteControls();
    else
        ShowLocalControls();
    m_clearControlChannel->Show(m_Type == 2 || m_Type == 3);
    if (m_Type != 0)
    {
        m_Port = DefaultPort(m_Type);
        m_port->ChangeValue(wxString::Format(wxS("%d"), m_Port));
    }
    Layout();
    event.Skip();
}

void CPublishLocationDlg::OnClearControlChannel(wxCommandEvent& event)
{
    UpdateUnencryptedWarning();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    event.Skip();
}

void CPublishLocationDlg::OnBrowse(wxCommandEvent&)
{
    const wxString folder = m_chooseFolder ? m_chooseFolder()
                                           : wxDirSelector(_("Choose a folder"), wxEmptyString, wxDD_DEFAULT_STYLE,
                                                           wxDefaultPosition, nullptr);
    if (folder.empty())
        return;
    TransferDataFromWindow();
    m_Folder = folder;
    TransferDataToWindow();
}

void CPublishLocationDlg::ShowTestMessage(const wxString& text, long icon)
{
    if (m_showMessage)
        m_showMessage(text, icon);
    else
        wxMessageBox(text, _("Test Connection"), wxOK | icon, nullptr);
}

void CPublishLocationDlg::OnTest(wxCommandEvent&)
{
    TransferDataFromWindow();
    if (m_Type < 2)
    {
        // Plain FTP through the program's FTP client; port 0 is 21.
        FtpsClient client;
        client.SetHostname(m_Host);
        client.SetUsername(m_UserName);
        client.SetPassword(m_Password);
        client.SetSecurity(FtpsClient::Security::None);
        client.SetPort(m_Port == 0 ? 21 : static_cast<int>(static_cast<uint16_t>(m_Port)));
        client.SetPassive(m_Passive);
        client.SetConnectTimeout(kTestTimeoutSeconds);
        client.SetIdleTimeout(kTestTimeoutSeconds);
        if (client.Connect())
        {
            ShowTestMessage(SuccessText(), wxICON_INFORMATION);
            client.Disconnect();
            return;
        }
        ShowTestMessage(wxString::Format(_("FTP Connection Error: %s\n\n"), client.GetLastErrorText()) +
                            _("Please verify the server address, username and password.\nAlso check that your "
                              "firewall allows Corvela to connect to the Internet."),
                        wxICON_ERROR);
        return;
    }
    TestSecureConnection(m_Host, m_Type - 1, m_Port, m_UserName, m_Password, m_Passive);
}

bool CPublishLocationDlg::TestSecureConnection(const wxString& host, int mode, int port, const wxString& userName,
                                               const wxString& password, bool passive)
{
    const int effectivePort = port == 0 ? 21 : port;
    const ConfirmPeerTrust confirm = CPublishServices::Get().confirmPeerTrust;
    if (mode == 3)
    {
        SftpClient client;
        client.SetConnectTimeoutMs(kTestTimeoutSeconds * 1000);
        client.SetIdleTimeoutMs(kTestTimeoutSeconds * 1000);
        client.SetKnownHostsFile(GetKnownHostsFile());
        if (!ConnectSftpTrusting(client, host, effectivePort, confirm) || !client.AuthenticatePw(userName, password) ||
            !client.InitializeSftp())
        {
            ShowTestMessage(KitErrorText(client.GetLastErrorText()), wxICON_ERROR);
            return false;
        }
        ShowTestMessage(SuccessText(), wxICON_INFORMATION);
        client.Disconnect();
        return true;
    }
    FtpsClient client;
    client.SetHostname(host);
    client.SetUsername(userName);
    client.SetPassword(password);
    client.SetSecurity(mode == 2 ? FtpsClient::Security::Explicit : FtpsClient::Security::Implicit);
    client.SetPort(effectivePort);
    client.SetPassive(passive);
    client.SetConnectTimeout(kTestTimeoutSeconds);
    client.SetIdleTimeout(kTestTimeoutSeconds);
    client.SetTrustedCertFingerprint(m_TrustedCertFingerprint);
    wxString accepted;
    if (!ConnectFtpsTrusting(client, host, effectivePort, confirm, &accepted))
    {
        ShowTestMessage(KitErrorText(client.GetLastErrorText()), wxICON_ERROR);
        return false;
    }
    if (!accepted.empty())
        m_TrustedCertFingerprint = accepted;
    ShowTestMessage(SuccessText(), wxICON_INFORMATION);
    client.Disconnect();
    return true;
}

void CPublishLocationDlg::OnExplore(wxCommandEvent&)
{
    TransferDataFromWindow();
    if (m_Type < 1 || m_Type > 4)
        return;
    ExploreRequest request;
    request.host = m_Host;
    request.userName = m_UserName;
    request.password = m_Password;
    request.passive = m_Passive;
    request.port = m_Port;
    request.folder = m_Folder;
    request.clearControlChannel = m_ClearControlChannel;
    request.trustedCertFingerprint = m_TrustedCertFingerprint;
    if (m_Type == 1 && m_Port == 0)
    {
        request.manager = ExploreRequest::Manager::Ftp;
        request.port = 21;
    }
    else if (m_Type == 4)
        request.manager = ExploreRequest::Manager::Sftp;
    else
    {
        request.manager = ExploreRequest::Manager::Ftps;
        request.mode = m_Type == 1 ? 0 : m_Type - 1;
    }
    wxString home = m_Folder;
    if (!ExploreServer(this, request, home))
        return;
    m_Folder = home;
    TransferDataToWindow();
}
