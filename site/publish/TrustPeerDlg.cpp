#include "site/publish/TrustPeerDlg.h"

#include "core/DialogHelpers.h"
#include "objects/properties/PropertyServices.h"
#include "site/publish/FtpFileManagerDlg.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
wxString Unknown(const wxString& text)
{
    return text.empty() ? _("(unknown)") : text;
}
} // namespace

CTrustPeerDlg::CTrustPeerDlg(wxWindow* parent, const PeerTrustRequest& request)
{
    const bool hostKey = request.kind == PeerTrustRequest::Kind::HostKey;
    CreateCodeBuiltDialog(this, parent, wxID_ANY, hostKey ? _("Unknown Host Key") : _("Untrusted Certificate"),
                          wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
                          [this, &request] { CreateControls(request); });
}

void CTrustPeerDlg::CreateControls(const PeerTrustRequest& request)
{
    if (CPropertyServices::Get().IsSmallFont())
        SetFont(*wxSMALL_FONT);
    const bool hostKey = request.kind == PeerTrustRequest::Kind::HostKey;
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    const wxString server =
        request.port > 0 ? wxString::Format(_("%s (port %d)"), request.host, request.port) : request.host;
    const wxString message =
        hostKey ? wxString::Format(_("The SSH server %s is not known yet.\nCompare the fingerprint of its host key "
                                     "with the one your provider gives you:"),
                                   server)
                : wxString::Format(_("The certificate of the server %s could not be verified.\nCompare its "
                                     "fingerprint with the one your provider gives you:"),
                                   server);
    m_message = new wxStaticText(this, MessageId, message);
    top->Add(m_message, 0, wxEXPAND | wxALL, 5);

    if (!hostKey)
    {
        m_details = new wxStaticText(
            this, DetailsId,
            wxString::Format(_("Subject: %s\nIssuer: %s"), Unknown(request.subject), Unknown(request.issuer)));
        top->Add(m_details, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    }

    // Read-only but selectable, so that it can be copied and compared.
    m_fingerprint = new wxTextCtrl(this, FingerprintId, request.fingerprint, wxDefaultPosition,
                                   FromDIP(wxSize(460, -1)), wxTE_READONLY);
    top->Add(m_fingerprint, 0, wxEXPAND | wxALL, 5);

    const wxString question =
        hostKey ? _("Trust this server and remember its key?") : _("Trust this certificate for this publish location?");
    top->Add(new wxStaticText(this, wxID_STATIC, question), 0, wxEXPAND | wxALL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttons, 0, wxEXPAND | wxALL, 5);
    buttons->AddStretchSpacer(1);
    auto* cancel = new wxButton(this, wxID_CANCEL, _("Cancel"));
    buttons->Add(cancel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* trust = new wxButton(this, wxID_OK, _("&Trust"));
    buttons->Add(trust, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // Nothing is trusted by pressing Enter.
    cancel->SetDefault();
    cancel->SetFocus();
}

wxString CTrustPeerDlg::GetMessageText() const
{
    return m_message->GetLabel();
}

wxString CTrustPeerDlg::GetDetailsText() const
{
    return m_details ? m_details->GetLabel() : wxString();
}

wxString CTrustPeerDlg::GetFingerprintText() const
{
    return m_fingerprint->GetValue();
}

bool AskTrustPeer(wxWindow* parent, const PeerTrustRequest& request)
{
    if (request.fingerprint.empty())
        return false;
    CTrustPeerDlg dialog(parent, request);
    return dialog.ShowModal() == wxID_OK;
}

void RegisterTrustPeerDialog()
{
    CPublishServices::Get().confirmPeerTrust = [](const PeerTrustRequest& request)
    { return AskTrustPeer(nullptr, request); };
    // The remote file managers ask the same question.
    CFtpManagerDlg::TrustPeerHook() =
        [](wxWindow* parent, const wxString& host, const wxString& fingerprint, bool sshHostKey)
    {
        PeerTrustRequest request;
        request.kind = sshHostKey ? PeerTrustRequest::Kind::HostKey : PeerTrustRequest::Kind::Certificate;
        request.host = host;
        request.fingerprint = fingerprint;
        return AskTrustPeer(parent, request);
    };
}
