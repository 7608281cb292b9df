// ProFTPD on 127.0.0.1 for the publish tests and benchmark: plain FTP, FTP
// with explicit TLS, or SFTP (mod_sftp), each with one user ("publisher")
// from its own password file, so a real password login needs no system
// account. The user's home, which is also the root the server shows, is the
// given folder.
#pragma once

#include "tests/platform/TestServers.h"
#include "tests/support/ScratchFolder.h"

#include <wx/ffile.h>
#include <wx/filename.h>

#include <grp.h>
#include <pwd.h>
#include <string>
#include <sys/stat.h>

namespace publishservers
{

const char* const kProftpd = "/usr/sbin/proftpd";
const char* const kKeygen = "/usr/bin/ssh-keygen";
const char* const kUser = "publisher";
const char* const kPassword = "Pw-7x!q9secret";

enum class Kind
{
    Ftp,
    ExplicitTls,
    Sftp,
};

inline bool Available(Kind kind)
{
    if (!testservers::IsExecutable(kProftpd))
        return false;
    if (kind == Kind::Sftp)
        return wxFileName::FileExists("/usr/lib/proftpd/mod_sftp.so") && testservers::IsExecutable(kKeygen);
    if (kind == Kind::ExplicitTls)
        return wxFileName::FileExists("/usr/lib/proftpd/mod_tls.so");
    return true;
}

// "SHA256:..." of a public key file, as ssh-keygen shows it.
inline wxString KeyFingerprint(const wxString& publicKey)
{
    const std::string output = testservers::Capture({kKeygen, "-l", "-E", "sha256", "-f", publicKey.utf8_string()});
    const size_t start = output.find("SHA256:");
    if (start == std::string::npos)
        return wxString();
    return wxString(output.substr(start, output.find(' ', start) - start));
}

class PublishServer
{
public:
    // extraConfig: more ProFTPD directives (PathDenyFilter, ...).
    bool Start(Kind kind, const wxString& root, const wxString& extraConfig = wxString())
    {
        m_kind = kind;
        if (!Available(kind))
            return false;
        const int port = testservers::FreePort();
        wxString config = testservers::ProftpdBaseConfig(m_state.Path(), kUser, kPassword, root, port);
        if (config.empty())
            return false;
        if (kind == Kind::ExplicitTls)
        {
            if (!MakeCertificate())
                return false;
            config << "LoadModule mod_tls.c\nTLSEngine on\nTLSRequired auth+data\nTLSRSACertificateFile "
                   << m_state.File("cert.pem") << "\nTLSRSACertificateKeyFile " << m_state.File("key.pem")
                   << "\nTLSProtocol TLSv1.2 TLSv1.3\nTLSLog " << m_state.File("tls.log") << "\n";
        }
        if (kind == Kind::Sftp)
        {
            if (!MakeHostKey("hostkey") || !MakeHostKey("otherkey"))
                return false;
            config << "LoadModule mod_sftp.c\nSFTPEngine on\nSFTPHostKey " << m_state.File("hostkey")
                   << "\nSFTPAuthMethods password\nSFTPLog " << m_state.File("sftp.log") << "\n";
        }
        config << extraConfig << "\n";
        const wxString configFile = m_state.File("proftpd.conf");
        wxFFile(configFile, "w").Write(config);
        return m_server.StartOnPort({kProftpd, "-n", "-c", configFile.utf8_string()}, port);
    }

    void Stop() { m_server.Stop(); }
    int Port() const { return m_server.Port(); }
    // The certificate's SHA-256 fingerprint (explicit TLS).
    const wxString& CertFingerprint() const { return m_certFingerprint; }
    // The host key's fingerprint and a key of another server (SFTP).
    wxString HostKeyFingerprint() const { return KeyFingerprint(m_state.File("hostkey.pub")); }
    wxString OtherPublicKey() const { return m_state.File("otherkey.pub"); }
    wxString StateFile(const wxString& name) const { return m_state.File(name); }

private:
    bool MakeCertificate()
    {
        const std::string cert = m_state.File("cert.pem").utf8_string();
        const std::string key = m_state.File("key.pem").utf8_string();
        if (testservers::Run({"/usr/bin/openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key,
                              "-out", cert, "-days", "2", "-subj", "/CN=localhost", "-addext",
                              "subjectAltName=DNS:localhost,IP:127.0.0.1"}) != 0)
            return false;
        const std::string output =
            testservers::Capture({"/usr/bin/openssl", "x509", "-noout", "-fingerprint", "-sha256", "-in", cert});
        const size_t equals = output.find('=');
        if (equals != std::string::npos)
            m_certFingerprint = wxString(output.substr(equals + 1)).Trim();
        return !m_certFingerprint.empty();
    }

    bool MakeHostKey(const wxString& name)
    {
        return testservers::Run(
                   {kKeygen, "-q", "-t", "ecdsa", "-m", "PEM", "-N", "", "-f", m_state.File(name).utf8_string()}) == 0;
    }

    Kind m_kind = Kind::Ftp;
    ScratchFolder m_state;
    testservers::ServerProcess m_server;
    wxString m_certFingerprint;
};

} // namespace publishservers
