#include "site/publish/PublishProgressDlg.h"

#include "core/DarkAppearance.h"
#include "core/DialogHelpers.h"
#include "objects/properties/PropertyServices.h"
#include "output/PublishServices.h"
#include "output/publish/PublishWorkers.h"
#include "site/publish/PublishDlg.h"
#include "site/publish/TrustPeerDlg.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/filename.h>
#include <wx/gauge.h>
#include <wx/hyperlink.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CPublishWebsiteDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CPublishWebsiteDlg, wxDialog)
    EVT_TIMER(wxID_ANY, CPublishWebsiteDlg::OnTimer)
    EVT_BUTTON(wxID_CANCEL, CPublishWebsiteDlg::OnCancel)
    EVT_HYPERLINK(wxID_OPEN, CPublishWebsiteDlg::OnVisitWebsite)
    EVT_HYPERLINK(wxID_COPY, CPublishWebsiteDlg::OnCopyLog)
    EVT_MENU(PublishEventLog, CPublishWebsiteDlg::OnPublishLog)
    EVT_MENU(PublishEventProgress, CPublishWebsiteDlg::OnPublishProgress)
    EVT_CLOSE(CPublishWebsiteDlg::OnCloseWindow)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{
    wxString WithoutOneTrailingSeparator(wxString text)
    {
        if (text.EndsWith(wxS("\\")))
            text.RemoveLast();
        if (text.EndsWith(wxS("/")))
            text.RemoveLast();
        return text;
    }
} // namespace

CPublishWebsiteDlg::CPublishWebsiteDlg() = default;

CPublishWebsiteDlg::CPublishWebsiteDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                       const wxPoint& position, const wxSize& size, long style)
{
    Create(parent, id, caption, position, size, style);
}

CPublishWebsiteDlg::~CPublishWebsiteDlg()
{
    delete m_Timer;
}

bool CPublishWebsiteDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                                const wxSize& size, long style)
{
    CreateCodeBuiltDialog(this, parent, id, caption, position, size, style, [this] { CreateControls(); });
    return true;
}

PublishTransferFactory& CPublishWebsiteDlg::TransferFactory()
{
    static PublishTransferFactory factory = CreatePublishTransfer;
    return factory;
}

void CPublishWebsiteDlg::CreateControls()
{
    if (CPropertyServices::Get().IsSmallFont())
        SetFont(*wxSMALL_FONT);
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* statusRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(statusRow, 0, wxEXPAND | wxALL, 5);
    m_status = new wxStaticText(this, StatusId, _("Initializing..."));
    statusRow->Add(m_status, 1, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxTOP, 5);

    auto* gaugeRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(gaugeRow, 0, wxEXPAND | wxALL, 5);
    m_gauge = new wxGauge(this, wxID_ANY, 100, wxDefaultPosition, wxSize(-1, 16), wxGA_HORIZONTAL);
    gaugeRow->Add(m_gauge, 1, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxTOP, 5);

    auto* logRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(logRow, 1, wxEXPAND | wxALL, 5);
    m_log = new wxListBox(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(300, 150)), 0, nullptr, wxLB_SINGLE);
    logRow->Add(m_log, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);

    m_linkSizer = new wxBoxSizer(wxHORIZONTAL);
    top->Add(m_linkSizer, 0, wxEXPAND | wxALL, 5);
    const long linkStyle = wxNO_BORDER | wxHL_CONTEXTMENU | wxHL_ALIGN_LEFT;
    m_visitLink = new wxHyperlinkCtrl(this, wxID_OPEN, _("Visit published website"), wxEmptyString, wxDefaultPosition,
                                      wxDefaultSize, linkStyle);
    m_linkSizer->Add(m_visitLink, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_copyLink = new wxHyperlinkCtrl(this, wxID_COPY, _("Copy publish log to Clipboard"), wxEmptyString,
                                     wxDefaultPosition, wxDefaultSize, linkStyle);
    m_linkSizer->Add(m_copyLink, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_linkSizer->Add(7, 8, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_button = new wxButton(this, wxID_CANCEL, _("Please wait..."));
    m_linkSizer->Add(m_button, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_visitLink->Hide();
    m_copyLink->Hide();

    if (IsDarkMode())
    {
        for (wxHyperlinkCtrl* link : {m_visitLink, m_copyLink})
        {
            link->SetNormalColour(wxColour(255, 255, 255));
            link->SetHoverColour(wxColour(164, 164, 164));
        }
    }

    m_Timer = new wxTimer(this, wxID_ANY);
    m_Timer->StartOnce(500);
}

bool CPublishWebsiteDlg::Validate()
{
    if (m_Thread)
        return false;
    return wxDialog::Validate();
}

bool CPublishWebsiteDlg::MatchFilter(const wxString& fileName) const
{
    return CPublishRun(m_Location, m_PublishFolder, m_Filter).MatchFilter(fileName);
}

void CPublishWebsiteDlg::AppendLine(const wxString& line)
{
    if (!m_log)
        return;
    const int index = m_log->Append(line);
    m_log->SetSelection(index);
}

void CPublishWebsiteDlg::AddLog(const wxString& text)
{
    if (m_run)
        m_run->AddLog(text);
    else
        AppendLine(text);
}

void CPublishWebsiteDlg::RunPublish()
{
    // A dialog carries out exactly one run: the start timer must not start
    // another while a transfer lets the event loop run.
    if (m_run)
        return;
    delete m_Timer;
    m_Timer = nullptr;
    Update();
    m_run = std::make_unique<CPublishRun>(m_Location, m_PublishFolder, m_Filter);
    m_run->ReadSettings();
    if (!m_LogFolder.empty())
        m_run->SetLogFolder(m_LogFolder);
    CPublishRun::Callbacks callbacks;
    callbacks.log = [this](const wxString& line) { AppendLine(line); };
    callbacks.status = [this](const wxString& text) { m_status->SetLabel(text); };
    callbacks.progress = [this](int percent) { m_gauge->SetValue(percent); };
    callbacks.confirmInvalidNames = [this]
    {
        if (m_confirmInvalidNames)
            return m_confirmInvalidNames();
        return wxMessageBox(_("One or more invalid filenames were detected (see the publish log).\r\nUsing special "
                              "characters (like spaces) may cause unexpected behavior on the published "
                              "website!\r\n\r\nAre you sure you want to continue publishing?"),
                            _("Invalid filename(s)"), wxYES_NO | wxICON_QUESTION, nullptr) == wxYES;
    };
    m_run->SetCallbacks(std::move(callbacks));

    const bool go = m_run->Start();
    m_EnableLogging = m_run->IsLogging();
    if (go)
        m_attempted = m_run->GetAttemptedFiles();

    const int type = m_Location.Type;
    if (go && type != 0)
    {
        const PublishTransferFactory& factory = TransferFactory();
        if (type >= 1 && type <= 4 && factory)
            m_transfer = factory(m_run->MakeWorkerInput(), this);
        if (m_transfer)
        {
            // The worker removes the work folder itself and ends with the
            // end event, which EndRun handles while Run is still running.
            m_Thread = m_transfer.get();
            m_transfer->Run();
            m_Thread = nullptr;
            m_sent = m_transfer->GetSentFiles();
            RememberAcceptedCertificate(m_transfer->GetAcceptedCertificate());
            // A worker that ended without its end event has not published.
            if (!m_ended)
            {
                m_run->AddLog(_("ERROR: The transfer ended without a result."));
                EndRun(false, true);
            }
            return;
        }
        m_run->AddLog(_("ERROR: This kind of publish location is not supported."));
        m_run->RemoveTemporaryFiles();
        EndRun(false, false);
        return;
    }
    const bool success = go && m_run->CopyLocal();
    m_sent = m_run->GetCopiedFiles();
    for (wxString& file : m_sent)
        file.Replace(wxS("\\"), wxS("/"));
    m_run->RemoveTemporaryFiles();
    EndRun(success, false);
}

void CPublishWebsiteDlg::EndRun(bool success, bool worker)
{
    if (m_ended)
        return;
    m_ended = true;
    m_copyLink->Show();
    m_visitLink->Show(worker || success);
    m_linkSizer->Layout();
    m_run->Finish(success);
    if (success)
        m_status->SetLabel(_("Successfully published!"));
    else
        m_status->SetLabel(worker ? _("Publish failed") : _("Publish failed!"));
    m_Success = success;
    m_gauge->SetValue(100);
    SetTitle(_("Publishing... Done"));
    m_button->SetLabel(_("Done"));
    Refresh();
    Update();
    m_Thread = nullptr;
}

void CPublishWebsiteDlg::RememberAcceptedCertificate(const wxString& fingerprint)
{
    if (fingerprint.empty())
        return;
    m_Location.TrustedCertFingerprint = fingerprint;
    const std::unique_ptr<wxConfigBase> settings = CPublishServices::OpenSettings();
    RememberTrustedCertificate(*settings, m_Location, fingerprint);
}

PublishOutcome CPublishWebsiteDlg::GetOutcome() const
{
    PublishOutcome outcome;
    outcome.success = m_Success;
    outcome.attempted = m_attempted;
    outcome.sent = m_sent;
    return outcome;
}

void CPublishWebsiteDlg::OnTimer(wxTimerEvent&)
{
    delete m_Timer;
    m_Timer = nullptr;
    RunPublish();
}

void CPublishWebsiteDlg::OnCancel(wxCommandEvent& event)
{
    if (m_Thread)
    {
        m_Thread->Stop();
        return;
    }
    if (IsModal())
        EndModal(wxID_OK);
    event.Skip();
}

wxString CPublishWebsiteDlg::GetVisitAddress() const
{
    if (m_Location.Type != 0)
        return WithoutOneTrailingSeparator(m_Location.URL) + m_PagePath;
    wxString path = WithoutOneTrailingSeparator(m_Location.Folder) + m_PagePath;
    path.Replace(wxS("\\"), wxS("/"));
    path.Replace(wxS("//"), wxS("/"));
    return wxS("file://") + path;
}

void CPublishWebsiteDlg::OnVisitWebsite(wxHyperlinkEvent&)
{
    wxBusyCursor busy;
    const CPublishServices& services = CPublishServices::Get();
    if (services.openDefaultBrowser)
        services.openDefaultBrowser(GetVisitAddress());
}

wxString CPublishWebsiteDlg::GetLogText() const
{
    wxString text;
    if (!m_log)
        return text;
    for (unsigned int i = 0; i < m_log->GetCount(); ++i)
        text += m_log->GetString(i) + wxS("\r\n");
    return text;
}

void CPublishWebsiteDlg::OnCopyLog(wxHyperlinkEvent&)
{
    if (!wxTheClipboard->Open())
        return;
    wxTheClipboard->SetData(new wxTextDataObject(GetLogText()));
    wxTheClipboard->Close();
}

void CPublishWebsiteDlg::OnPublishLog(wxCommandEvent& event)
{
    AddLog(event.GetString());
    m_status->SetLabel(event.GetString());
}

void CPublishWebsiteDlg::OnPublishProgress(wxCommandEvent& event)
{
    const long value = event.GetExtraLong();
    if (value != -1)
    {
        m_gauge->SetValue(static_cast<int>(std::clamp(value, 0L, 100L)));
        return;
    }
    if (m_run)
        EndRun(event.GetString().empty(), true);
}

void CPublishWebsiteDlg::OnCloseWindow(wxCloseEvent& event)
{
    if (m_Thread && event.CanVeto())
    {
        event.Veto();
        return;
    }
    event.Skip();
}

void RegisterPublishProgressDialog()
{
    RegisterPublishDialog();
    RegisterTrustPeerDialog();
    CPublishServices::Get().publishProgress = [](const PublishRun& run)
    {
        CPublishWebsiteDlg dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, wxID_ANY, _("Publishing..."));
        dialog.m_PublishFolder = run.folder;
        dialog.m_Filter = run.filter;
        dialog.m_PagePath = run.pagePath;
        if (const CPublishLocation* location = std::any_cast<CPublishLocation>(&run.location))
            dialog.m_Location = *location;
        dialog.ShowModal();
        return dialog.GetOutcome();
    };
}
