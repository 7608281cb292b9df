// "Add Publish Location": edits one publish location (name, type, server,
// credentials, folder, address of the published site, transfer options),
// tests its connection and opens a remote file manager on its server. The
// owner sets the values, calls ShowLocalControls or ShowRemoteControls to
// fit m_Type, shows the dialog modally and reads the values after OK.
#pragma once

#include <wx/dialog.h>
#include <wx/string.h>

#include <functional>

class wxButton;
class wxCheckBox;
class wxChoice;
class wxStaticText;
class wxTextCtrl;

class CPublishLocationDlg : public wxDialog
{
public:
    enum
    {
        ID_NAME = 11004,
        ID_TYPE = 11031,
        ID_URL = 11012,
        ID_HOST_LABEL = 11040,
        ID_HOST = 11172,
        ID_PORT_LABEL = 11044,
        ID_PORT = 11173,
        ID_USER_LABEL = 11041,
        ID_USER = 11174,
        ID_PASSWORD_LABEL = 11042,
        ID_PASSWORD = 11175,
        ID_FOLDER_LABEL = 11043,
        ID_FOLDER = 11177,
        ID_BROWSE = 11002,
        ID_PASSIVE = 11176,
        ID_CLEAR_CONTROL_CHANNEL = 11178,
        ID_LOG_LEVEL = 11179,
        ID_UNENCRYPTED_WARNING = 11180,
        ID_TEST = 11133,
        ID_EXPLORE = 11131,
    };

    CPublishLocationDlg();
    CPublishLocationDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                        const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    void Init();
    void CreateControls();
    // Server rows hidden, Browse shown, folder labelled "&Folder:".
    void ShowLocalControls();
    // Server rows shown, Browse hidden, folder labelled "Remote &folder:".
    void ShowRemoteControls();

    // Tests FTP with TLS (mode 1 implicit, 2 explicit) or SFTP (mode 3) and
    // shows the result; true on success. A port of 0 stands for 21.
    bool TestSecureConnection(const wxString& host, int mode, int port, const wxString& userName,
                              const wxString& password, bool passive);

    // The warning shown where an unencrypted choice is made: plain FTP, or
    // Clear Control Channel with TLS; empty when none applies.
    wxString GetUnencryptedWarning() const;

    // Shows the result of a connection test (text and icon); a message box
    // without parent unless replaced (tests).
    std::function<void(const wxString& text, long icon)> m_showMessage;
    // Asks for a folder ("Choose a folder"); the folder chooser unless
    // replaced (tests). Empty when cancelled.
    std::function<wxString()> m_chooseFolder;

    wxString m_Name;
    int m_Type = 0;
    wxString m_Host;
    int m_Port = 21;
    wxString m_UserName;
    wxString m_Password;
    wxString m_Folder;
    bool m_Passive = true;
    wxString m_URL;
    bool m_ClearControlChannel = false;
    int m_LogLevel = 1;
    // A certificate the user trusted during a connection test; the owner
    // keeps it with the location.
    wxString m_TrustedCertFingerprint;

private:
    void OnTypeChanged(wxCommandEvent& event);
    void OnBrowse(wxCommandEvent& event);
    void OnTest(wxCommandEvent& event);
    void OnExplore(wxCommandEvent& event);
    void OnClearControlChannel(wxCommandEvent& event);
    void ShowServerControls(bool remote);
    void UpdateUnencryptedWarning();
    void ShowTestMessage(const wxString& text, long icon);

    wxStaticText* m_hostLabel = nullptr;
    wxTextCtrl* m_host = nullptr;
    wxStaticText* m_portLabel = nullptr;
    wxTextCtrl* m_port = nullptr;
    wxStaticText* m_userLabel = nullptr;
    wxTextCtrl* m_user = nullptr;
    wxStaticText* m_passwordLabel = nullptr;
    wxTextCtrl* m_password = nullptr;
    wxStaticText* m_folderLabel = nullptr;
    wxTextCtrl* m_folder = nullptr;
    wxCheckBox* m_passive = nullptr;
    wxStaticText* m_logLevelLabel = nullptr;
    wxChoice* m_logLevel = nullptr;
    wxButton* m_browse = nullptr;
    wxButton* m_test = nullptr;
    wxButton* m_explore = nullptr;
    wxCheckBox* m_clearControlChannel = nullptr;
    wxStaticText* m_warning = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CPublishLocationDlg);
    wxDECLARE_EVENT_TABLE();
};
