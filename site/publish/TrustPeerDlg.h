// Asks the user once whether to trust a server whose identity could not be
// verified: an SSH server whose host key is not in the program's known-hosts
// file (by its SHA-256 fingerprint), or an FTPS server whose certificate
// failed verification (subject, issuer and SHA-256 fingerprint). Trusting a
// host key records it in the known-hosts file; trusting a certificate keeps
// its fingerprint with the publish location only. A changed host key is
// never offered here: the connection stops before the password is sent.
#pragma once

#include "output/PublishServices.h"

#include <wx/dialog.h>

class wxStaticText;
class wxTextCtrl;

class CTrustPeerDlg : public wxDialog
{
public:
    enum
    {
        MessageId = 11190,
        FingerprintId = 11191,
        DetailsId = 11192,
    };

    CTrustPeerDlg(wxWindow* parent, const PeerTrustRequest& request);

    // The question above the fingerprint.
    wxString GetMessageText() const;
    // Subject and issuer of a certificate, one per line; empty for a host key.
    wxString GetDetailsText() const;
    wxString GetFingerprintText() const;

private:
    void CreateControls(const PeerTrustRequest& request);

    wxStaticText* m_message = nullptr;
    wxStaticText* m_details = nullptr;
    wxTextCtrl* m_fingerprint = nullptr;
};

// Shows the dialog modally; true when the user chose to trust the server.
bool AskTrustPeer(wxWindow* parent, const PeerTrustRequest& request);

// Lets publish runs and connection tests ask through this dialog.
void RegisterTrustPeerDialog();
