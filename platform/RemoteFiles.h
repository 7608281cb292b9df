// What the FTP/FTPS and SFTP clients share: the entries of a remote listing,
// the kinds of failure they report, the session transcript (which never holds
// the password) and the checks on names and paths that come from a server or
// go to one.
#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

#include <cstdint>
#include <functional>

// One entry of a remote folder listing.
struct RemoteEntry
{
    wxString name;
    int64_t size = -1;     // bytes; -1 when the server gave none
    wxDateTime modified;   // invalid when the server gave none
    bool isFolder = false; // a link to a folder is not a folder
    int permissions = -1;  // Unix permission bits (0755 for rwxr-xr-x); -1 when unknown
};

enum class RemoteError
{
    None,
    NotConnected,         // the operation needs a connection (or an SFTP session)
    CannotConnect,        // name lookup, connection or time-out
    TlsFailed,            // the TLS handshake failed for another reason than trust
    UntrustedCertificate, // chain or host name failed; see the certificate fingerprint
    UnknownHostKey,       // the SSH host key is not in the known-hosts file; see its fingerprint
    ChangedHostKey,       // the SSH host key differs from the recorded one; nothing was sent
    LoginFailed,          // user name or password refused
    Refused,              // the server refused the command (no such file, no permission, ...)
    Incomplete,           // a transfer ended short of the file's size
    LocalFileError,       // the local file cannot be read or written
    BadName,              // a remote path with a line break or NUL, or a name that is not a plain name
    Failed,               // anything else
};

// Receives every transcript line as it is written.
using RemoteLogCallback = std::function<void(const wxString& line)>;

// The session transcript of one client. Every line passes through the mask,
// which replaces the password wherever it appears, so that neither the kept
// transcript nor the callback ever holds it.
class RemoteTranscript
{
public:
    void SetKeep(bool keep) { m_keep = keep; }
    bool GetKeep() const { return m_keep; }
    void SetCallback(RemoteLogCallback callback) { m_callback = std::move(callback); }
    void SetSecret(const wxString& secret) { m_secret = secret; }

    // Adds one line (or several, separated by line feeds).
    void Add(const wxString& text);
    // Lines separated by line feeds.
    const wxString& Get() const { return m_text; }
    void Clear() { m_text.clear(); }

    // The text with the secret replaced by asterisks.
    wxString Mask(const wxString& text) const;

private:
    bool m_keep = false;
    RemoteLogCallback m_callback;
    wxString m_secret;
    wxString m_text;
};

// True for a name that a listing may report: not empty, not "." or "..",
// and without "/" or NUL.
bool IsAcceptableRemoteName(const wxString& name);

// True for a path that may be sent to a server: no carriage return, line
// feed or NUL (those would end an FTP command early and start another one).
bool IsSafeRemotePath(const wxString& path);

// Joins a remote path onto a folder and resolves "." and ".." components and
// repeated slashes. A path starting with "/" ignores the folder. The result
// of an absolute path starts with "/", has no trailing "/" except for the
// root itself, and never climbs above the root.
wxString ResolveRemotePath(const wxString& folder, const wxString& path);

// The SHA-256 digest of bytes as upper-case hexadecimal pairs joined by
// colons ("AB:CD:..."), as certificate fingerprints are usually shown.
wxString FormatSha256Fingerprint(const unsigned char* data, size_t length);

// The text without colons, spaces and a "SHA256:" prefix, upper-cased, so
// that two spellings of the same fingerprint compare equal.
wxString NormaliseFingerprint(const wxString& fingerprint);

// A file that receives a download beside its target and replaces the target
// only when Commit is called; otherwise it is removed when the object goes.
class PartialDownloadFile
{
public:
    explicit PartialDownloadFile(const wxString& targetPath);
    ~PartialDownloadFile();
    PartialDownloadFile(const PartialDownloadFile&) = delete;
    PartialDownloadFile& operator=(const PartialDownloadFile&) = delete;

    bool IsOk() const { return m_file != nullptr; }
    FILE* Stream() const { return m_file; }
    const wxString& ErrorText() const { return m_error; }
    // Flushes, closes and renames over the target. False (with ErrorText)
    // when any of it fails; the target is then left as it was.
    bool Commit();

private:
    wxString m_target;
    std::string m_tempPath;
    FILE* m_file = nullptr;
    wxString m_error;
};
