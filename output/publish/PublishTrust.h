// Connecting to a server whose identity may need the user's word: an FTPS
// certificate that fails verification, or an SSH host key that is not in the
// known-hosts file, is shown through the confirm function; once trusted, the
// client connects again accepting exactly that certificate or key. A changed
// SSH host key is never offered: the connection stops before the password
// is sent. Used by the publish workers and the connection test.
#pragma once

#include "output/PublishServices.h"

#include <wx/string.h>

#include <functional>

class FtpsClient;
class SftpClient;

using ConfirmPeerTrust = std::function<bool(const PeerTrustRequest& request)>;

// Connects the configured client. `accepted`, when given, receives the
// fingerprint of a certificate the user trusted (empty otherwise).
bool ConnectFtpsTrusting(FtpsClient& client, const wxString& host, int port, const ConfirmPeerTrust& confirm,
                         wxString* accepted = nullptr);
// Connects to host:port; an accepted key is recorded in the client's
// known-hosts file.
bool ConnectSftpTrusting(SftpClient& client, const wxString& host, int port, const ConfirmPeerTrust& confirm,
                         wxString* accepted = nullptr);
