#include "platform/SftpClient.h"

#include <wx/filename.h>

#include <libssh2.h>
#include <libssh2_sftp.h>
#include <openssl/evp.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

constexpr size_t kUploadBufferSize = 1024 * 1024;

void GlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { libssh2_init(0); });
}

std::string Utf8(const wxString& text)
{
    return text.utf8_string();
}

wxString FromRemote(const char* data, size_t length)
{
    wxString text = wxString::FromUTF8(data, length);
    if (text.empty() && length)
        text = wxString(data, wxConvISO8859_1, length);
    return text;
}

wxString SftpStatusText(unsigned long status)
{
    switch (status)
    {
    case LIBSSH2_FX_EOF:
        return "End of file.";
    case LIBSSH2_FX_NO_SUCH_FILE:
        return "No such file or folder.";
    case LIBSSH2_FX_PERMISSION_DENIED:
        return "Permission denied.";
    case LIBSSH2_FX_FAILURE:
        return "The server could not carry out the request.";
    case LIBSSH2_FX_BAD_MESSAGE:
        return "Bad message.";
    case LIBSSH2_FX_NO_CONNECTION:
        return "No connection.";
    case LIBSSH2_FX_CONNECTION_LOST:
        return "The connection was lost.";
    case LIBSSH2_FX_OP_UNSUPPORTED:
        return "The server does not support this operation.";
    case LIBSSH2_FX_NO_SUCH_PATH:
        return "No such path.";
    case LIBSSH2_FX_FILE_ALREADY_EXISTS:
        return "The file already exists.";
    case LIBSSH2_FX_WRITE_PROTECT:
        return "The medium is write-protected.";
    case LIBSSH2_FX_QUOTA_EXCEEDED:
        return "The quota is exceeded.";
    case LIBSSH2_FX_DIR_NOT_EMPTY:
        return "The folder is not empty.";
    case LIBSSH2_FX_NOT_A_DIRECTORY:
        return "Not a folder.";
    case LIBSSH2_FX_INVALID_FILENAME:
        return "Invalid file name.";
    default:
        return wxString::Format("SFTP status %lu.", status);
    }
}

int KnownHostKeyType(int hostKeyType)
{
    switch (hostKeyType)
    {
    case LIBSSH2_HOSTKEY_TYPE_RSA:
        return LIBSSH2_KNOWNHOST_KEY_SSHRSA;
    case LIBSSH2_HOSTKEY_TYPE_DSS:
        return LIBSSH2_KNOWNHOST_KEY_SSHDSS;
    case LIBSSH2_HOSTKEY_TYPE_ECDSA_256:
        return LIBSSH2_KNOWNHOST_KEY_ECDSA_256;
    case LIBSSH2_HOSTKEY_TYPE_ECDSA_384:
        return LIBSSH2_KNOWNHOST_KEY_ECDSA_384;
    case LIBSSH2_HOSTKEY_TYPE_ECDSA_521:
        return LIBSSH2_KNOWNHOST_KEY_ECDSA_521;
    case LIBSSH2_HOSTKEY_TYPE_ED25519:
        return LIBSSH2_KNOWNHOST_KEY_ED25519;
    default:
        return LIBSSH2_KNOWNHOST_KEY_UNKNOWN;
    }
}

// OpenSSH's form: "SHA256:" and the digest in base64 without padding.
wxString OpenSshFingerprint(const unsigned char* digest)
{
    unsigned char encoded[64] = {0};
    EVP_EncodeBlock(encoded, digest, 32);
    wxString text = wxString::FromAscii(reinterpret_cast<const char*>(encoded));
    while (text.EndsWith("="))
        text.RemoveLast();
    return "SHA256:" + text;
}

int ConnectSocket(const wxString& host, int port, int timeoutMs, wxString& error)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* addresses = nullptr;
    const std::string portText = std::to_string(port);
    const int lookup = getaddrinfo(Utf8(host).c_str(), portText.c_str(), &hints, &addresses);
    if (lookup != 0)
    {
        error = wxString::Format("Cannot find the host '%s': %s", host, gai_strerror(lookup));
        return -1;
    }
    int result = -1;
    error = wxString::Format("Cannot connect to %s:%d.", host, port);
    for (addrinfo* address = addresses; address && result < 0; address = address->ai_next)
    {
        const int fd = socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol);
        if (fd < 0)
            continue;
        const int flags = fcntl(fd, F_GETFL, 0);
        fcntl(fd, F_SETFL, flags | O_NONBLOCK);
        int status = connect(fd, address->ai_addr, address->ai_addrlen);
        if (status != 0 && errno == EINPROGRESS)
        {
            pollfd waiting{fd, POLLOUT, 0};
            status = poll(&waiting, 1, timeoutMs);
            if (status == 1)
            {
                int socketError = 0;
                socklen_t length = sizeof(socketError);
                getsockopt(fd, SOL_SOCKET, SO_ERROR, &socketError, &length);
                status = socketError == 0 ? 0 : -1;
                if (socketError)
                    error = wxString::Format("Cannot connect to %s:%d: %s", host, port, std::strerror(socketError));
            }
            else
            {
                if (status == 0)
                    error = wxString::Format("Connecting to %s:%d timed out.", host, port);
                status = -1;
            }
        }
        else if (status != 0)
            error = wxString::Format("Cannot connect to %s:%d: %s", host, port, std::strerror(errno));
        if (status == 0)
        {
            fcntl(fd, F_SETFL, flags);
            result = fd;
        }
        else
            close(fd);
    }
    freeaddrinfo(addresses);
    return result;
}

// True when the known hosts hold any key for the host (plain names, as this
// client records them: "host" for port 22, "[host]:port" otherwise).
bool HasRecordedKey(LIBSSH2_KNOWNHOSTS* hosts, const wxString& host, int port)
{
    const std::string name = (port == 22 ? host : wxString::Format("[%s]:%d", host, port)).utf8_string();
    libssh2_knownhost* entry = nullptr;
    while (libssh2_knownhost_get(hosts, &entry, entry) == 0)
        if (entry->name && name == entry->name)
            return true;
    return false;
}

void KeyboardInteractive(const char*, int, const char*, int, int promptCount,
                         const LIBSSH2_USERAUTH_KBDINT_PROMPT* prompts, LIBSSH2_USERAUTH_KBDINT_RESPONSE* responses,
                         void** abstract)
{
    const SftpClient* client = static_cast<const SftpClient*>(*abstract);
    const std::string password = Utf8(client->PasswordForPrompt());
    for (int i = 0; i < promptCount; ++i)
    {
        // Only prompts that hide the answer get the password.
        if (prompts[i].echo)
        {
            responses[i].text = nullptr;
            responses[i].length = 0;
            continue;
        }
        responses[i].text = static_cast<char*>(std::malloc(password.size() + 1));
        std::memcpy(responses[i].text, password.c_str(), password.size() + 1);
        responses[i].length = static_cast<unsigned int>(password.size());
    }
}

} // namespace

SftpClient::SftpClient()
{
    GlobalInit();
}

SftpClient::~SftpClient()
{
    Disconnect();
}

bool SftpClient::Fail(RemoteError error, const wxString& text)
{
    m_lastError = error;
    m_lastErrorText = m_log.Mask(text);
    m_log.Add(m_lastErrorText);
    return false;
}

bool SftpClient::Succeed()
{
    m_lastError = RemoteError::None;
    m_lastErrorText.clear();
    return true;
}

bool SftpClient::FailSession(RemoteError error, const wxString& what)
{
    char* message = nullptr;
    int length = 0;
    const int code = m_session ? libssh2_session_last_error(m_session, &message, &length, 0) : 0;
    if (code == LIBSSH2_ERROR_SOCKET_DISCONNECT || code == LIBSSH2_ERROR_SOCKET_RECV ||
        code == LIBSSH2_ERROR_SOCKET_SEND || code == LIBSSH2_ERROR_TIMEOUT)
        error = error == RemoteError::Refused ? RemoteError::Failed : error;
    wxString text = what;
    if (message && length > 0)
        text += " (" + FromRemote(message, static_cast<size_t>(length)) + ")";
    return Fail(error, text);
}

bool SftpClient::FailSftp(const wxString& what)
{
    if (m_session && libssh2_session_last_errno(m_session) == LIBSSH2_ERROR_SFTP_PROTOCOL && m_sftp)
        return Fail(RemoteError::Refused, what + ": " + SftpStatusText(libssh2_sftp_last_error(m_sftp)));
    return FailSession(RemoteError::Failed, what);
}

bool SftpClient::NeedSession()
{
    if (!m_session || !m_hostVerified)
        return Fail(RemoteError::NotConnected, "Not connected.");
    return true;
}

bool SftpClient::NeedSftp()
{
    if (!NeedSession())
        return false;
    if (!m_sftp)
        return Fail(RemoteError::NotConnected, "The SFTP session has not been started.");
    return true;
}

bool SftpClient::CheckPath(const wxString& path)
{
    for (wxUniChar c : path)
        if (c == 0)
            return Fail(RemoteError::BadName, "The remote path contains a NUL character.");
    if (path.empty())
        return Fail(RemoteError::BadName, "The remote path is empty.");
    return true;
}

bool SftpClient::IsConnected() const
{
    return m_session && m_hostVerified;
}

void SftpClient::Disconnect()
{
    for (auto& handle : m_handles)
        libssh2_sftp_close_handle(handle.second);
    m_handles.clear();
    if (m_sftp)
        libssh2_sftp_shutdown(m_sftp);
    m_sftp = nullptr;
    if (m_session)
    {
        m_log.Add("Closing the connection");
        libssh2_session_disconnect(m_session, "Normal shutdown");
        libssh2_session_free(m_session);
    }
    m_session = nullptr;
    if (m_socket >= 0)
        close(m_socket);
    m_socket = -1;
    m_hostVerified = false;
}

bool SftpClient::Connect(const wxString& host, int port)
{
    Disconnect();
    m_hostKeyFingerprint.clear();
    if (host.empty())
        return Fail(RemoteError::CannotConnect, "No host name is set.");
    if (port <= 0)
        port = 22;
    m_log.Add(wxString::Format("Connecting to %s:%d", host, port));
    wxString error;
    m_socket = ConnectSocket(host, port, m_connectTimeoutMs, error);
    if (m_socket < 0)
        return Fail(RemoteError::CannotConnect, error);
    m_session = libssh2_session_init_ex(nullptr, nullptr, nullptr, this);
    if (!m_session)
    {
        Disconnect();
        return Fail(RemoteError::Failed, "The SSH session cannot be created.");
    }
    libssh2_session_set_blocking(m_session, 1);
    libssh2_session_set_timeout(m_session, m_idleTimeoutMs);
    if (libssh2_session_handshake(m_session, m_socket) != 0)
    {
        FailSession(RemoteError::CannotConnect, wxString::Format("The SSH handshake with %s failed", host));
        Disconnect();
        return false;
    }
    if (!VerifyHostKey(host, port))
    {
        const RemoteError error = m_lastError;
        const wxString text = m_lastErrorText;
        Disconnect();
        m_lastError = error;
        m_lastErrorText = text;
        return false;
    }
    m_hostVerified = true;
    return Succeed();
}

bool SftpClient::VerifyHostKey(const wxString& host, int port)
{
    size_t keyLength = 0;
    int keyType = 0;
    const char* key = libssh2_session_hostkey(m_session, &keyLength, &keyType);
    const char* hash = libssh2_hostkey_hash(m_session, LIBSSH2_HOSTKEY_HASH_SHA256);
    if (!key || !hash)
        return FailSession(RemoteError::Failed, "The server sent no host key");
    m_hostKeyFingerprint = OpenSshFingerprint(reinterpret_cast<const unsigned char*>(hash));
    m_log.Add("Host key fingerprint " + m_hostKeyFingerprint);

    LIBSSH2_KNOWNHOSTS* hosts = libssh2_knownhost_init(m_session);
    if (!hosts)
        return FailSession(RemoteError::Failed, "The known hosts cannot be read");
    const std::string knownHostsPath = Utf8(m_knownHostsFile);
    if (!m_knownHostsFile.empty() && wxFileName::FileExists(m_knownHostsFile) &&
        libssh2_knownhost_readfile(hosts, knownHostsPath.c_str(), LIBSSH2_KNOWNHOST_FILE_OPENSSH) < 0)
    {
        libssh2_knownhost_free(hosts);
        return Fail(RemoteError::Failed,
                    wxString::Format("The known hosts file '%s' cannot be read.", m_knownHostsFile));
    }
    const std::string hostName = Utf8(host);
    const int typeMask = LIBSSH2_KNOWNHOST_TYPE_PLAIN | LIBSSH2_KNOWNHOST_KEYENC_RAW;
    const int check = libssh2_knownhost_checkp(hosts, hostName.c_str(), port, key, keyLength,
                                               typeMask | KnownHostKeyType(keyType), nullptr);
    bool ok = false;
    if (check == LIBSSH2_KNOWNHOST_CHECK_MATCH)
    {
        m_log.Add("The host key matches the recorded key");
        ok = true;
    }
    else if (check == LIBSSH2_KNOWNHOST_CHECK_MISMATCH)
        Fail(RemoteError::ChangedHostKey,
             wxString::Format("The host key of %s has changed since it was recorded: this may be an attack. "
                              "The connection was closed before anything was sent.\nNew key fingerprint: %s",
                              host, m_hostKeyFingerprint));
    else if (check == LIBSSH2_KNOWNHOST_CHECK_NOTFOUND && HasRecordedKey(hosts, host, port))
        // A key of another type than the recorded one is a changed key too,
        // not a new host to accept.
        Fail(RemoteError::ChangedHostKey,
             wxString::Format("The host key of %s differs from the recorded key (it is of another type): this may "
                              "be an attack. The connection was closed before anything was sent.\nNew key "
                              "fingerprint: %s",
                              host, m_hostKeyFingerprint));
    else if (!m_acceptedFingerprint.empty() &&
             NormaliseFingerprint(m_acceptedFingerprint) == NormaliseFingerprint(m_hostKeyFingerprint))
    {
        ok = true;
        const wxString name = port == 22 ? host : wxString::Format("[%s]:%d", host, port);
        const std::string recordName = Utf8(name);
        if (m_knownHostsFile.empty() ||
            libssh2_knownhost_addc(hosts, recordName.c_str(), nullptr, key, keyLength, nullptr, 0,
                                   typeMask | KnownHostKeyType(keyType), nullptr) != 0)
            m_log.Add("The accepted host key could not be recorded");
        else
        {
            // Write beside the file and rename, so that a failure never
            // damages the keys recorded so far.
            wxFileName::Mkdir(wxFileName(m_knownHostsFile).GetPath(), 0700, wxPATH_MKDIR_FULL);
            const std::string temporary = knownHostsPath + ".new";
            if (libssh2_knownhost_writefile(hosts, temporary.c_str(), LIBSSH2_KNOWNHOST_FILE_OPENSSH) == 0 &&
                chmod(temporary.c_str(), 0600) == 0 && rename(temporary.c_str(), knownHostsPath.c_str()) == 0)
                m_log.Add("The accepted host key was recorded");
            else
            {
                unlink(temporary.c_str());
                m_log.Add("The accepted host key could not be recorded");
            }
        }
    }
    else if (check == LIBSSH2_KNOWNHOST_CHECK_NOTFOUND)
        Fail(RemoteError::UnknownHostKey,
             wxString::Format("The host key of %s is not known.\nKey fingerprint: %s", host, m_hostKeyFingerprint));
    else
        Fail(RemoteError::Failed, "The host key could not be checked.");
    libssh2_knownhost_free(hosts);
    return ok;
}

bool SftpClient::AuthenticatePw(const wxString& user, const wxString& password)
{
    if (!NeedSession())
        return false;
    m_log.SetSecret(password);
    m_log.Add(wxString::Format("Authenticating as '%s' with a password", user));
    const std::string name = Utf8(user);
    const std::string secret = Utf8(password);
    const char* methods = libssh2_userauth_list(m_session, name.c_str(), static_cast<unsigned int>(name.size()));
    if (!methods && libssh2_userauth_authenticated(m_session))
        return Succeed();
    const wxString offered = methods ? wxString::FromUTF8(methods) : wxString();
    int result = -1;
    if (offered.Contains("password"))
        result = libssh2_userauth_password_ex(m_session, name.c_str(), static_cast<unsigned int>(name.size()),
                                              secret.c_str(), static_cast<unsigned int>(secret.size()), nullptr);
    else if (offered.Contains("keyboard-interactive"))
    {
        m_password = password;
        result = libssh2_userauth_keyboard_interactive_ex(m_session, name.c_str(),
                                                          static_cast<unsigned int>(name.size()), KeyboardInteractive);
        m_password.clear();
    }
    else
        return Fail(RemoteError::LoginFailed,
                    wxString::Format("The server does not accept passwords (it offers: %s).", offered));
    if (result != 0)
        return FailSession(RemoteError::LoginFailed, "The server refused the user name or password");
    m_log.Add("Authenticated");
    return Succeed();
}

bool SftpClient::AuthenticatePk(const wxString& user, const wxString& privateKeyPath, const wxString& passphrase)
{
    if (!NeedSession())
        return false;
    m_log.SetSecret(passphrase);
    m_log.Add(wxString::Format("Authenticating as '%s' with a key", user));
    const std::string name = Utf8(user);
    const std::string keyPath = Utf8(privateKeyPath);
    const std::string secret = Utf8(passphrase);
    if (libssh2_userauth_publickey_fromfile_ex(m_session, name.c_str(), static_cast<unsigned int>(name.size()), nullptr,
                                               keyPath.c_str(), secret.c_str()) != 0)
        return FailSession(RemoteError::LoginFailed, "The server refused the key");
    m_log.Add("Authenticated");
    return Succeed();
}

bool SftpClient::InitializeSftp()
{
    if (!NeedSession())
        return false;
    if (!libssh2_userauth_authenticated(m_session))
        return Fail(RemoteError::NotConnected, "Not authenticated.");
    if (!m_sftp)
        m_sftp = libssh2_sftp_init(m_session);
    if (!m_sftp)
        return FailSession(RemoteError::Failed, "The SFTP subsystem could not be started");
    m_log.Add("SFTP session started");
    return Succeed();
}

int SftpClient::FileExists(const wxString& path, bool followLinks)
{
    if (!NeedSftp() || !CheckPath(path))
        return -1;
    const std::string remote = Utf8(path);
    LIBSSH2_SFTP_ATTRIBUTES attributes{};
    if (libssh2_sftp_stat_ex(m_sftp, remote.c_str(), static_cast<unsigned int>(remote.size()),
                             followLinks ? LIBSSH2_SFTP_STAT : LIBSSH2_SFTP_LSTAT, &attributes) != 0)
    {
        if (libssh2_session_last_errno(m_session) == LIBSSH2_ERROR_SFTP_PROTOCOL &&
            (libssh2_sftp_last_error(m_sftp) == LIBSSH2_FX_NO_SUCH_FILE ||
             libssh2_sftp_last_error(m_sftp) == LIBSSH2_FX_NO_SUCH_PATH))
        {
            Succeed();
            return 0;
        }
        FailSftp(wxString::Format("Cannot look up '%s'", path));
        return -1;
    }
    Succeed();
    if (!(attributes.flags & LIBSSH2_SFTP_ATTR_PERMISSIONS))
        return 4;
    if (LIBSSH2_SFTP_S_ISREG(attributes.permissions))
        return 1;
    if (LIBSSH2_SFTP_S_ISDIR(attributes.permissions))
        return 2;
    if (LIBSSH2_SFTP_S_ISLNK(attributes.permissions))
        return 3;
    return 4;
}

bool SftpClient::CreateDir(const wxString& path)
{
    if (!NeedSftp() || !CheckPath(path))
        return false;
    const std::string remote = Utf8(path);
    if (libssh2_sftp_mkdir_ex(m_sftp, remote.c_str(), static_cast<unsigned int>(remote.size()), 0755) != 0)
        return FailSftp(wxString::Format("Cannot create the folder '%s'", path));
    return Succeed();
}

bool SftpClient::RemoveDir(const wxString& path)
{
    if (!NeedSftp() || !CheckPath(path))
        return false;
    const std::string remote = Utf8(path);
    if (libssh2_sftp_rmdir_ex(m_sftp, remote.c_str(), static_cast<unsigned int>(remote.size())) != 0)
        return FailSftp(wxString::Format("Cannot remove the folder '%s'", path));
    return Succeed();
}

bool SftpClient::RemoveFile(const wxString& path)
{
    if (!NeedSftp() || !CheckPath(path))
        return false;
    const std::string remote = Utf8(path);
    if (libssh2_sftp_unlink_ex(m_sftp, remote.c_str(), static_cast<unsigned int>(remote.size())) != 0)
        return FailSftp(wxString::Format("Cannot remove '%s'", path));
    return Succeed();
}

bool SftpClient::RenameFileOrDir(const wxString& from, const wxString& to)
{
    if (!NeedSftp() || !CheckPath(from) || !CheckPath(to))
        return false;
    const std::string source = Utf8(from);
    const std::string target = Utf8(to);
    if (libssh2_sftp_rename_ex(m_sftp, source.c_str(), static_cast<unsigned int>(source.size()), target.c_str(),
                               static_cast<unsigned int>(target.size()),
                               LIBSSH2_SFTP_RENAME_OVERWRITE | LIBSSH2_SFTP_RENAME_ATOMIC |
                                   LIBSSH2_SFTP_RENAME_NATIVE) != 0)
        return FailSftp(wxString::Format("Cannot rename '%s' to '%s'", from, to));
    return Succeed();
}

bool SftpClient::SetPermissions(const wxString& path, int permissions)
{
    if (!NeedSftp() || !CheckPath(path))
        return false;
    const std::string remote = Utf8(path);
    LIBSSH2_SFTP_ATTRIBUTES attributes{};
    attributes.flags = LIBSSH2_SFTP_ATTR_PERMISSIONS;
    attributes.permissions = static_cast<unsigned long>(permissions & 07777);
    if (libssh2_sftp_stat_ex(m_sftp, remote.c_str(), static_cast<unsigned int>(remote.size()), LIBSSH2_SFTP_SETSTAT,
                             &attributes) != 0)
        return FailSftp(wxString::Format("Cannot change the permissions of '%s'", path));
    return Succeed();
}

wxString SftpClient::AddHandle(LIBSSH2_SFTP_HANDLE* handle)
{
    const wxString name = wxString::Format("sftp-handle-%d", m_nextHandle++);
    m_handles[name] = handle;
    return name;
}

LIBSSH2_SFTP_HANDLE* SftpClient::FindHandle(const wxString& handle)
{
    const auto found = m_handles.find(handle);
    if (found == m_handles.end())
    {
        Fail(RemoteError::Failed, "No such handle.");
        return nullptr;
    }
    return found->second;
}

wxString SftpClient::OpenDir(const wxString& path)
{
    if (!NeedSftp() || !CheckPath(path))
        return wxString();
    const std::string remote = Utf8(path);
    LIBSSH2_SFTP_HANDLE* handle = libssh2_sftp_open_ex(m_sftp, remote.c_str(), static_cast<unsigned int>(remote.size()),
                                                       0, 0, LIBSSH2_SFTP_OPENDIR);
    if (!handle)
    {
        FailSftp(wxString::Format("Cannot open the folder '%s'", path));
        return wxString();
    }
    Succeed();
    return AddHandle(handle);
}

bool SftpClient::ReadDir(const wxString& handleName, std::vector<RemoteEntry>& entries)
{
    entries.clear();
    if (!NeedSftp())
        return false;
    LIBSSH2_SFTP_HANDLE* handle = FindHandle(handleName);
    if (!handle)
        return false;
    char name[4096];
    for (;;)
    {
        LIBSSH2_SFTP_ATTRIBUTES attributes{};
        const int length = libssh2_sftp_readdir_ex(handle, name, sizeof(name), nullptr, 0, &attributes);
        if (length == 0)
            break;
        if (length < 0)
        {
            entries.clear();
            return FailSftp("Cannot read the folder");
        }
        if (std::memchr(name, '\0', static_cast<size_t>(length)))
        {
            m_log.Add("Dropped a listed name that contains a NUL character");
            continue;
        }
        RemoteEntry entry;
        entry.name = FromRemote(name, static_cast<size_t>(length));
        if (!IsAcceptableRemoteName(entry.name))
        {
            m_log.Add(wxString::Format("Dropped the listed name '%s', which cannot be a file name", entry.name));
            continue;
        }
        if (attributes.flags & LIBSSH2_SFTP_ATTR_SIZE)
            entry.size = static_cast<int64_t>(attributes.filesize);
        if (attributes.flags & LIBSSH2_SFTP_ATTR_ACMODTIME)
            entry.modified = wxDateTime(static_cast<time_t>(attributes.mtime));
        if (attributes.flags & LIBSSH2_SFTP_ATTR_PERMISSIONS)
        {
            entry.isFolder = LIBSSH2_SFTP_S_ISDIR(attributes.permissions);
            entry.permissions = static_cast<int>(attributes.permissions & 07777);
        }
        entries.push_back(entry);
    }
    return Succeed();
}

bool SftpClient::CloseHandle(const wxString& handleName)
{
    LIBSSH2_SFTP_HANDLE* handle = FindHandle(handleName);
    if (!handle)
        return false;
    m_handles.erase(handleName);
    if (libssh2_sftp_close_handle(handle) != 0)
        return FailSftp("The server reported an error when the file was closed");
    return Succeed();
}

wxString SftpClient::OpenFile(const wxString& path, const wxString& access, const wxString& creation)
{
    if (!NeedSftp() || !CheckPath(path))
        return wxString();
    unsigned long flags = 0;
    if (access == "readOnly")
        flags = LIBSSH2_FXF_READ;
    else if (access == "writeOnly")
        flags = LIBSSH2_FXF_WRITE;
    else if (access == "readWrite")
        flags = LIBSSH2_FXF_READ | LIBSSH2_FXF_WRITE;
    else
    {
        Fail(RemoteError::Failed, "Unknown access mode: " + access);
        return wxString();
    }
    if (creation == "createTruncate")
        flags |= LIBSSH2_FXF_CREAT | LIBSSH2_FXF_TRUNC;
    else if (creation == "createNew")
        flags |= LIBSSH2_FXF_CREAT | LIBSSH2_FXF_EXCL;
    else if (creation == "openOrCreate")
        flags |= LIBSSH2_FXF_CREAT;
    else if (creation == "appendOrCreate")
        flags |= LIBSSH2_FXF_CREAT | LIBSSH2_FXF_APPEND;
    else if (creation != "openExisting")
    {
        Fail(RemoteError::Failed, "Unknown creation mode: " + creation);
        return wxString();
    }
    const std::string remote = Utf8(path);
    LIBSSH2_SFTP_HANDLE* handle = libssh2_sftp_open_ex(m_sftp, remote.c_str(), static_cast<unsigned int>(remote.size()),
                                                       flags, 0644, LIBSSH2_SFTP_OPENFILE);
    if (!handle)
    {
        FailSftp(wxString::Format("Cannot open '%s'", path));
        return wxString();
    }
    Succeed();
    return AddHandle(handle);
}

bool SftpClient::UploadFile(const wxString& handleName, const wxString& localPath)
{
    if (!NeedSftp())
        return false;
    LIBSSH2_SFTP_HANDLE* handle = FindHandle(handleName);
    if (!handle)
        return false;
    FILE* file = std::fopen(Utf8(localPath).c_str(), "rb");
    if (!file)
        return Fail(RemoteError::LocalFileError, wxString::Format("Cannot read '%s'.", localPath));
    struct stat info;
    if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode))
    {
        std::fclose(file);
        return Fail(RemoteError::LocalFileError, wxString::Format("'%s' is not a readable file.", localPath));
    }
    m_log.Add(wxString::Format("Uploading '%s'", localPath));
    // libssh2 keeps as many write packets in flight as the buffer it is
    // handed holds: a large buffer keeps the connection full.
    std::vector<char> buffer(kUploadBufferSize);
    uint64_t sent = 0;
    bool ok = true;
    for (;;)
    {
        const size_t count = std::fread(buffer.data(), 1, buffer.size(), file);
        if (count == 0)
        {
            if (std::ferror(file))
                ok = Fail(RemoteError::LocalFileError, wxString::Format("Cannot read '%s'.", localPath));
            break;
        }
        size_t done = 0;
        while (done < count && ok)
        {
            const ssize_t written = libssh2_sftp_write(handle, buffer.data() + done, count - done);
            if (written <= 0)
                ok = FailSftp("The server did not accept the file");
            else
                done += static_cast<size_t>(written);
        }
        if (!ok)
            break;
        sent += count;
    }
    std::fclose(file);
    if (!ok)
        return false;
    // The server's own view of the file must hold every byte.
    LIBSSH2_SFTP_ATTRIBUTES attributes{};
    if (libssh2_sftp_fstat_ex(handle, &attributes, 0) == 0 && (attributes.flags & LIBSSH2_SFTP_ATTR_SIZE) &&
        attributes.filesize != sent)
        return Fail(RemoteError::Incomplete, wxString::Format("The server holds %llu of %llu bytes.",
                                                              static_cast<unsigned long long>(attributes.filesize),
                                                              static_cast<unsigned long long>(sent)));
    if (sent != static_cast<uint64_t>(info.st_size))
        return Fail(RemoteError::Incomplete, wxString::Format("'%s' changed while it was sent.", localPath));
    return Succeed();
}

bool SftpClient::UploadFileByName(const wxString& remotePath, const wxString& localPath)
{
    if (!NeedSftp() || !CheckPath(remotePath))
        return false;
    if (!wxFileName::FileExists(localPath))
        return Fail(RemoteError::LocalFileError, wxString::Format("Cannot read '%s'.", localPath));
    const wxString handle = OpenFile(remotePath, "writeOnly", "createTruncate");
    if (handle.empty())
        return false;
    if (!UploadFile(handle, localPath))
    {
        const RemoteError error = m_lastError;
        const wxString text = m_lastErrorText;
        CloseHandle(handle);
        m_lastError = error;
        m_lastErrorText = text;
        return false;
    }
    return CloseHandle(handle);
}

bool SftpClient::DownloadFileByName(const wxString& remotePath, const wxString& localPath)
{
    if (!NeedSftp() || !CheckPath(remotePath))
        return false;
    const wxString handleName = OpenFile(remotePath, "readOnly", "openExisting");
    if (handleName.empty())
        return false;
    LIBSSH2_SFTP_HANDLE* handle = m_handles[handleName];
    LIBSSH2_SFTP_ATTRIBUTES attributes{};
    int64_t expected = -1;
    if (libssh2_sftp_fstat_ex(handle, &attributes, 0) == 0 && (attributes.flags & LIBSSH2_SFTP_ATTR_SIZE))
        expected = static_cast<int64_t>(attributes.filesize);
    PartialDownloadFile target(localPath);
    if (!target.IsOk())
    {
        CloseHandle(handleName);
        return Fail(RemoteError::LocalFileError, target.ErrorText());
    }
    m_log.Add(wxString::Format("Downloading '%s' to '%s'", remotePath, localPath));
    std::vector<char> buffer(64 * 1024);
    int64_t received = 0;
    bool ok = true;
    for (;;)
    {
        const ssize_t count = libssh2_sftp_read(handle, buffer.data(), buffer.size());
        if (count == 0)
            break;
        if (count < 0)
        {
            ok = FailSftp(wxString::Format("Cannot read '%s'", remotePath));
            break;
        }
        if (std::fwrite(buffer.data(), 1, static_cast<size_t>(count), target.Stream()) != static_cast<size_t>(count))
        {
            ok = Fail(RemoteError::LocalFileError, wxString::Format("Cannot write '%s'.", localPath));
            break;
        }
        received += count;
    }
    m_handles.erase(handleName);
    libssh2_sftp_close_handle(handle);
    if (!ok)
        return false;
    if (expected >= 0 && received != expected)
        return Fail(RemoteError::Incomplete,
                    wxString::Format("Only %lld of %lld bytes of '%s' arrived.", static_cast<long long>(received),
                                     static_cast<long long>(expected), remotePath));
    if (!target.Commit())
        return Fail(RemoteError::LocalFileError, target.ErrorText());
    return Succeed();
}
