// The modal "Publishing..." dialog: half a second after it is shown it runs
// one publish of the work folder to the chosen location, shows the log and
// the progress, and leaves m_Success for the document to read.
#pragma once

#include "output/PublishRun.h"
#include "output/PublishServices.h"

#include <wx/dialog.h>
#include <wx/timer.h>

#include <memory>

class wxButton;
class wxGauge;
class wxHyperlinkCtrl;
class wxHyperlinkEvent;
class wxListBox;
class wxStaticText;

class CPublishWebsiteDlg : public wxDialog
{
public:
    enum
    {
        StatusId = 11061,
    };

    CPublishWebsiteDlg();
    CPublishWebsiteDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                       const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    ~CPublishWebsiteDlg() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize,
                long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    void CreateControls();

    // The run; called once by the start timer.
    void RunPublish();
    void AddLog(const wxString& text);
    bool MatchFilter(const wxString& fileName) const;

    bool Validate() override;

    // The address "Visit published website" opens.
    wxString GetVisitAddress() const;
    // The log list as one text, every line ended by CR LF.
    wxString GetLogText() const;
    // The outcome for the document: success, and which files were to be
    // sent and which arrived.
    PublishOutcome GetOutcome() const;

    // The way to a server: the FTP, FTPS and SFTP workers unless replaced.
    static PublishTransferFactory& TransferFactory();
    // For tests: answers the question about names that are not web-safe
    // instead of a message box.
    std::function<bool()> m_confirmInvalidNames;
    // For tests: where "publish.txt" goes instead of the user data folder.
    wxString m_LogFolder;

    wxString m_PagePath;
    bool m_Success = false;
    wxString m_PublishFolder;
    wxString m_Filter;
    bool m_EnableLogging = true;
    CPublishLocation m_Location;

    wxGauge* m_gauge = nullptr;
    wxStaticText* m_status = nullptr;
    wxListBox* m_log = nullptr;
    wxHyperlinkCtrl* m_visitLink = nullptr;
    wxHyperlinkCtrl* m_copyLink = nullptr;
    wxButton* m_button = nullptr;
    wxSizer* m_linkSizer = nullptr;

private:
    void OnTimer(wxTimerEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnVisitWebsite(wxHyperlinkEvent& event);
    void OnCopyLog(wxHyperlinkEvent& event);
    void OnPublishLog(wxCommandEvent& event);
    void OnPublishProgress(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);

    void EndRun(bool success, bool worker);
    // Keeps a certificate the user trusted during the run with the stored
    // location.
    void RememberAcceptedCertificate(const wxString& fingerprint);
    void AppendLine(const wxString& line);

    wxTimer* m_Timer = nullptr;
    std::unique_ptr<CPublishRun> m_run;
    // The running transfer; set only while it runs.
    CPublishTransfer* m_Thread = nullptr;
    std::unique_ptr<CPublishTransfer> m_transfer;
    bool m_ended = false;
    wxArrayString m_attempted;
    wxArrayString m_sent;

    wxDECLARE_DYNAMIC_CLASS(CPublishWebsiteDlg);
    wxDECLARE_EVENT_TABLE();
};

// Lets the document's Publish command show the publish dialog and this
// dialog over the main window (with the chosen location, a CPublishLocation
// in the run's location) and lets a run ask about unverified servers.
void RegisterPublishProgressDialog();
