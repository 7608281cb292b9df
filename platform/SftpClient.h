// An SFTP client (SSH2, libssh2) for publishing and the remote file managers.
//
// Connect checks the server's host key against the program's known-hosts
// file before anything else is sent:
// - a recorded key that matches: the connection goes on;
// - a key that differs from the recorded one: Connect fails with
//   ChangedHostKey and closes the connection, so no password is ever sent;
// - an unknown key: Connect fails with UnknownHostKey and
//   GetHostKeyFingerprint gives its SHA-256 fingerprint ("SHA256:..."). Once
//   the user has accepted it, the caller passes it to
//   SetAcceptedHostKeyFingerprint and connects again; the key is then recorded
//   in the known-hosts file and accepted from then on.
//
// Every call blocks; a failed call leaves the client usable and describes the
// failure in GetLastError / GetLastErrorText. Remote paths are the server's:
// relative ones are relative to the login folder. The password never appears
// in the transcript, the log callback or an error text.
#pragma once

#include "platform/RemoteFiles.h"

#include <wx/string.h>

#include <map>
#include <vector>

struct _LIBSSH2_SESSION;
struct _LIBSSH2_SFTP;
struct _LIBSSH2_SFTP_HANDLE;

class SftpClient
{
public:
    SftpClient();
    ~SftpClient();
    SftpClient(const SftpClient&) = delete;
    SftpClient& operator=(const SftpClient&) = delete;

    void SetKeepSessionLog(bool keep) { m_log.SetKeep(keep); }
    void SetLogCallback(RemoteLogCallback callback) { m_log.SetCallback(std::move(callback)); }
    void SetConnectTimeoutMs(int milliseconds) { m_connectTimeoutMs = milliseconds; }
    // No answer for this long ends a call.
    void SetIdleTimeoutMs(int milliseconds) { m_idleTimeoutMs = milliseconds; }
    // The program's known-hosts file (OpenSSH format); created when the first
    // key is accepted.
    void SetKnownHostsFile(const wxString& path) { m_knownHostsFile = path; }
    // A fingerprint the user has accepted for an unknown host key.
    void SetAcceptedHostKeyFingerprint(const wxString& fingerprint) { m_acceptedFingerprint = fingerprint; }

    // Connects, does the SSH handshake and checks the host key.
    bool Connect(const wxString& host, int port);
    // Password authentication (keyboard-interactive with the same password
    // when the server offers only that).
    bool AuthenticatePw(const wxString& user, const wxString& password);
    // Public key authentication from an OpenSSH private key file.
    bool AuthenticatePk(const wxString& user, const wxString& privateKeyPath, const wxString& passphrase);
    bool InitializeSftp();
    // True while the SSH connection is up and its host key was accepted.
    bool IsConnected() const;
    void Disconnect();

    // -1 on failure, 0 absent, 1 file, 2 folder, 3 symbolic link, 4 anything else.
    int FileExists(const wxString& path, bool followLinks);
    bool CreateDir(const wxString& path);
    bool RemoveDir(const wxString& path);
    bool RemoveFile(const wxString& path);
    bool RenameFileOrDir(const wxString& from, const wxString& to);
    bool SetPermissions(const wxString& path, int permissions);

    // Folder listing: OpenDir gives a handle (empty on failure), ReadDir
    // reads all entries; names that cannot be files ("." and ".." too) are
    // dropped with a transcript line.
    wxString OpenDir(const wxString& path);
    bool ReadDir(const wxString& handle, std::vector<RemoteEntry>& entries);
    bool CloseHandle(const wxString& handle);

    // access: "readOnly", "writeOnly" or "readWrite"; creation:
    // "createTruncate", "createNew", "openOrCreate", "openExisting" or
    // "appendOrCreate". Gives a handle, empty on failure.
    wxString OpenFile(const wxString& path, const wxString& access, const wxString& creation);
    // Writes the whole local file into the handle; fails unless the server
    // accepted every byte.
    bool UploadFile(const wxString& handle, const wxString& localPath);
    bool UploadFileByName(const wxString& remotePath, const wxString& localPath);
    // Downloads into a temporary file beside the local path, which replaces
    // the local file only when the whole file has arrived.
    bool DownloadFileByName(const wxString& remotePath, const wxString& localPath);

    wxString GetSessionLog() const { return m_log.Get(); }
    void ClearSessionLog() { m_log.Clear(); }
    bool GetLastMethodSuccess() const { return m_lastError == RemoteError::None; }
    RemoteError GetLastError() const { return m_lastError; }
    const wxString& GetLastErrorText() const { return m_lastErrorText; }
    // "SHA256:..." of the server's host key from the last Connect.
    const wxString& GetHostKeyFingerprint() const { return m_hostKeyFingerprint; }

    // Internal: keyboard-interactive answers.
    const wxString& PasswordForPrompt() const { return m_password; }

private:
    bool Fail(RemoteError error, const wxString& text);
    bool FailSession(RemoteError error, const wxString& what);
    bool FailSftp(const wxString& what);
    bool Succeed();
    bool NeedSession();
    bool NeedSftp();
    bool CheckPath(const wxString& path);
    bool VerifyHostKey(const wxString& host, int port);
    _LIBSSH2_SFTP_HANDLE* FindHandle(const wxString& handle);
    wxString AddHandle(_LIBSSH2_SFTP_HANDLE* handle);

    RemoteTranscript m_log;
    int m_connectTimeoutMs = 30000;
    int m_idleTimeoutMs = 60000;
    wxString m_knownHostsFile;
    wxString m_acceptedFingerprint;
    wxString m_password; // only during authentication

    int m_socket = -1;
    _LIBSSH2_SESSION* m_session = nullptr;
    _LIBSSH2_SFTP* m_sftp = nullptr;
    bool m_hostVerified = false;
    std::map<wxString, _LIBSSH2_SFTP_HANDLE*> m_handles;
    int m_nextHandle = 1;

    RemoteError m_lastError = RemoteError::None;
    wxString m_lastErrorText;
    wxString m_hostKeyFingerprint;
};
