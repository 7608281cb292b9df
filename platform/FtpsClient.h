// An FTP client for publishing and the remote file managers: plain FTP, FTP
// with implicit TLS (TLS from the first byte) or explicit TLS (AUTH TLS),
// optionally clearing the control channel (CCC) after login; passive or active
// data connections. Built on libcurl with OpenSSL.
//
// Every call blocks until the server has answered and returns true on
// success; a failed call leaves the client usable and describes the failure
// in GetLastError / GetLastErrorText. Bare names and relative paths are taken
// relative to the current remote folder, which the client keeps itself
// (libcurl addresses every request by its full path): it is the login folder
// after Connect and changes only through a successful ChangeRemoteDir.
//
// TLS certificates are verified against the system's authorities and the host
// name. A certificate that fails makes Connect fail with UntrustedCertificate
// and GetServerCertFingerprint gives its SHA-256 fingerprint; once the user
// has confirmed it, the caller passes it to SetTrustedCertFingerprint and
// connects again, and exactly that certificate is accepted for the session.
//
// The password never appears in the transcript, the log callback or an error
// text.
#pragma once

#include "platform/RemoteFiles.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <vector>

class FtpsClient
{
public:
    enum class Security
    {
        None,     // plain FTP
        Implicit, // TLS from the first byte (usually port 990)
        Explicit, // AUTH TLS on the plain port
    };

    FtpsClient();
    ~FtpsClient();
    FtpsClient(const FtpsClient&) = delete;
    FtpsClient& operator=(const FtpsClient&) = delete;

    // Settings, given before Connect.
    void SetKeepSessionLog(bool keep) { m_log.SetKeep(keep); }
    void SetLogCallback(RemoteLogCallback callback) { m_log.SetCallback(std::move(callback)); }
    void SetHostname(const wxString& host) { m_host = host; }
    void SetUsername(const wxString& user) { m_user = user; }
    void SetPassword(const wxString& password);
    void SetSecurity(Security security) { m_security = security; }
    void SetPort(int port) { m_port = port; } // 0: 990 for implicit TLS, otherwise 21
    void SetPassive(bool passive) { m_passive = passive; }
    void SetConnectTimeout(long seconds) { m_connectTimeout = seconds; }
    // No answer and no data for this long ends a command or a transfer.
    void SetIdleTimeout(long seconds) { m_idleTimeout = seconds; }
    void SetTypeBinary() { m_binary = true; }
    // Sends CCC right after login on the next Connect (TLS modes only).
    void SetClearControlChannel(bool clear) { m_clearControlChannel = clear; }
    // The SHA-256 fingerprint of a certificate the user has confirmed for
    // this location; empty to accept only verified certificates.
    void SetTrustedCertFingerprint(const wxString& fingerprint) { m_trustedFingerprint = fingerprint; }

    // Connects, negotiates TLS as set, logs in and learns the login folder.
    bool Connect();
    bool IsConnected() const { return m_connected; }
    // Returns the control connection to plain text (CCC) while the data
    // connections stay protected: reconnects with CCC after login. When the
    // server refuses CCC the client reconnects without it and returns false.
    bool ClearControlChannel();
    // Sends QUIT and closes the connection. Always succeeds.
    bool Disconnect();

    // The current remote folder (absolute); empty while not connected.
    bool GetCurrentRemoteDir(wxString& folder);
    bool ChangeRemoteDir(const wxString& folder);
    bool CreateRemoteDir(const wxString& folder);
    bool RemoveRemoteDir(const wxString& folder);
    bool DeleteRemoteFile(const wxString& path);
    bool RenameRemoteFile(const wxString& from, const wxString& to);
    // SITE CHMOD with the permission bits written in octal (0755 -> "755").
    bool SetPermissions(const wxString& path, int permissions);
    // Uploads a local file. Fails unless the server confirms the whole file.
    bool PutFile(const wxString& localPath, const wxString& remotePath);
    // Downloads into a temporary file beside the local path, which replaces
    // the local file only when the whole file has arrived.
    bool GetFile(const wxString& remotePath, const wxString& localPath);

    // Lists the current remote folder and returns the number of entries
    // (negative on failure). Entries with names that cannot be files ("",
    // ".", "..", containing "/" or NUL) are dropped with a transcript line.
    int GetDirCount();
    const std::vector<RemoteEntry>& GetEntries() const { return m_entries; }
    wxString GetFilename(int index) const;
    bool GetIsDirectory(int index) const;
    int64_t GetSize(int index) const;         // -1 when unknown
    wxDateTime GetLastModDt(int index) const; // invalid when unknown

    // The transcript, lines separated by line feeds.
    wxString GetSessionLog() const { return m_log.Get(); }
    void ClearSessionLog() { m_log.Clear(); }

    RemoteError GetLastError() const { return m_lastError; }
    const wxString& GetLastErrorText() const { return m_lastErrorText; }
    // The SHA-256 fingerprint of the server's certificate from the last TLS
    // handshake ("AB:CD:..."); empty when there was none.
    const wxString& GetServerCertFingerprint() const { return m_serverFingerprint; }
    // The subject and issuer of that certificate, as one line each.
    const wxString& GetServerCertSubject() const { return m_serverSubject; }
    const wxString& GetServerCertIssuer() const { return m_serverIssuer; }

    // False when the libcurl in use cannot protect active-mode data
    // connections; Connect then refuses TLS with active mode.
    static bool ActiveTlsSupported();

    // Parses one line of a LIST answer (Unix "ls -l" and DOS forms); false
    // for lines that are no entry ("total 12"). Exposed for tests.
    static bool ParseListLine(const wxString& line, RemoteEntry& entry, const wxDateTime& now);

    // Internal: called from libcurl's callbacks.
    void OnDebugText(int type, const char* data, size_t size);
    int OnVerifyCertificate(int preverifyOk, void* storeContext);
    void OnSslContext(void* sslContext);

private:
    struct Request;
    bool Fail(RemoteError error, const wxString& text);
    bool Succeed();
    bool Perform(Request& request);
    bool RunCommands(const std::vector<wxString>& commands);
    bool CheckPath(const wxString& path);
    bool EnsureConnected();
    wxString Url(const wxString& absolutePath, bool folder) const;
    wxString Resolve(const wxString& path) const { return ResolveRemotePath(m_currentDir, path); }
    int EffectivePort() const;
    void ResetHandle();

    void* m_curl = nullptr; // CURL*
    RemoteTranscript m_log;
    wxString m_host;
    wxString m_user;
    wxString m_password;
    Security m_security = Security::None;
    int m_port = 21;
    bool m_passive = true;
    bool m_binary = true;
    long m_connectTimeout = 30;
    long m_idleTimeout = 60;
    bool m_clearControlChannel = false;
    wxString m_trustedFingerprint;

    bool m_connected = false;
    wxString m_currentDir;
    std::vector<RemoteEntry> m_entries;
    RemoteError m_lastError = RemoteError::None;
    wxString m_lastErrorText;
    wxString m_lastReply;         // the server's last reply line
    wxString m_serverFingerprint; // of the last handshake
    wxString m_serverSubject;
    wxString m_serverIssuer;
    bool m_certificateRejected = false;
    bool m_awaitingCccReply = false;
    wxString m_cccReply;   // the server's answer to CCC
    std::string m_listing; // body of a LIST
};
