#include "output/publish/PublishTrust.h"

#include "platform/FtpsClient.h"
#include "platform/SftpClient.h"

bool ConnectFtpsTrusting(FtpsClient& client, const wxString& host, int port, const ConfirmPeerTrust& confirm,
                         wxString* accepted)
{
    if (accepted)
        accepted->clear();
    if (client.Connect())
        return true;
    if (client.GetLastError() != RemoteError::UntrustedCertificate || client.GetServerCertFingerprint().empty() ||
        !confirm)
        return false;
    PeerTrustRequest request;
    request.kind = PeerTrustRequest::Kind::Certificate;
    request.host = host;
    request.port = port;
    request.fingerprint = client.GetServerCertFingerprint();
    request.subject = client.GetServerCertSubject();
    request.issuer = client.GetServerCertIssuer();
    if (!confirm(request))
        return false;
    client.SetTrustedCertFingerprint(request.fingerprint);
    if (!client.Connect())
        return false;
    if (accepted)
        *accepted = request.fingerprint;
    return true;
}

bool ConnectSftpTrusting(SftpClient& client, const wxString& host, int port, const ConfirmPeerTrust& confirm,
                         wxString* accepted)
{
    if (accepted)
        accepted->clear();
    if (client.Connect(host, port))
        return true;
    // A changed key ends here, before anything else is sent.
    if (client.GetLastError() != RemoteError::UnknownHostKey || client.GetHostKeyFingerprint().empty() || !confirm)
        return false;
    PeerTrustRequest request;
    request.kind = PeerTrustRequest::Kind::HostKey;
    request.host = host;
    request.port = port;
    request.fingerprint = client.GetHostKeyFingerprint();
    if (!confirm(request))
        return false;
    client.SetAcceptedHostKeyFingerprint(request.fingerprint);
    if (!client.Connect(host, port))
        return false;
    if (accepted)
        *accepted = request.fingerprint;
    return true;
}
