#include "platform/RemoteFiles.h"
#include "platform/FileCreationMask.h"

#include <wx/filename.h>
#include <wx/tokenzr.h>

#include <openssl/evp.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

void RemoteTranscript::Add(const wxString& text)
{
    if (!m_keep && !m_callback)
        return;
    wxStringTokenizer lines(Mask(text), "\n", wxTOKEN_STRTOK);
    while (lines.HasMoreTokens())
    {
        wxString line = lines.GetNextToken();
        line.Trim(true);
        if (line.empty())
            continue;
        if (m_keep)
        {
            m_text += line;
            m_text += '\n';
        }
        if (m_callback)
            m_callback(line);
    }
}

wxString RemoteTranscript::Mask(const wxString& text) const
{
    wxString masked = text;
    if (!m_secret.empty())
        masked.Replace(m_secret, "****");
    return masked;
}

bool IsAcceptableRemoteName(const wxString& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (wxUniChar c : name)
        if (c == '/' || c == 0)
            return false;
    return true;
}

bool IsSafeRemotePath(const wxString& path)
{
    for (wxUniChar c : path)
        if (c == '\r' || c == '\n' || c == 0)
            return false;
    return true;
}

wxString ResolveRemotePath(const wxString& folder, const wxString& path)
{
    const bool absolute = path.StartsWith("/") || folder.StartsWith("/") || folder.empty();
    const wxString joined = path.StartsWith("/") ? path : folder + "/" + path;
    std::vector<wxString> parts;
    wxStringTokenizer tokens(joined, "/", wxTOKEN_STRTOK);
    while (tokens.HasMoreTokens())
    {
        const wxString part = tokens.GetNextToken();
        if (part == ".")
            continue;
        if (part == "..")
        {
            if (!parts.empty() && parts.back() != "..")
                parts.pop_back();
            else if (!absolute)
                parts.push_back(part);
            continue;
        }
        parts.push_back(part);
    }
    wxString result;
    for (const wxString& part : parts)
    {
        if (!result.empty() || absolute)
            result += '/';
        result += part;
    }
    if (result.empty())
        result = absolute ? "/" : ".";
    return result;
}

wxString FormatSha256Fingerprint(const unsigned char* data, size_t length)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    if (!EVP_Digest(data, length, digest, &digestLength, EVP_sha256(), nullptr))
        return wxString();
    wxString text;
    for (unsigned int i = 0; i < digestLength; ++i)
    {
        if (i)
            text += ':';
        text += wxString::Format("%02X", digest[i]);
    }
    return text;
}

wxString NormaliseFingerprint(const wxString& fingerprint)
{
    wxString text = fingerprint;
    text.Trim(true).Trim(false);
    if (text.Upper().StartsWith("SHA256:"))
        text = text.Mid(7);
    wxString result;
    for (wxUniChar c : text)
        if (c != ':' && c != ' ')
            result += c;
    return result;
}

PartialDownloadFile::PartialDownloadFile(const wxString& targetPath) : m_target(targetPath)
{
    const wxFileName target(targetPath);
    wxString folder = target.GetPath();
    if (folder.empty())
        folder = ".";
    std::string pattern = (folder + "/." + target.GetFullName() + ".part-XXXXXX").utf8_string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int fd = mkstemp(buffer.data());
    if (fd < 0)
    {
        m_error = wxString::Format("Cannot create a file in '%s': %s", folder, std::strerror(errno));
        return;
    }
    fchmod(fd, 0666 & ~CurrentUmask());
    m_tempPath = buffer.data();
    m_file = fdopen(fd, "wb");
    if (!m_file)
    {
        m_error = wxString::Format("Cannot write '%s': %s", targetPath, std::strerror(errno));
        close(fd);
        unlink(m_tempPath.c_str());
        m_tempPath.clear();
    }
}

PartialDownloadFile::~PartialDownloadFile()
{
    if (m_file)
        std::fclose(m_file);
    if (!m_tempPath.empty())
        unlink(m_tempPath.c_str());
}

bool PartialDownloadFile::Commit()
{
    if (!m_file)
        return false;
    bool ok = std::fflush(m_file) == 0 && fsync(fileno(m_file)) == 0;
    ok = (std::fclose(m_file) == 0) && ok;
    m_file = nullptr;
    if (ok && rename(m_tempPath.c_str(), m_target.utf8_string().c_str()) == 0)
    {
        m_tempPath.clear();
        return true;
    }
    m_error = wxString::Format("Cannot write '%s': %s", m_target, std::strerror(errno));
    return false;
}
