// Google fonts hosted with the site: the service's CSS and the font files it
// names are fetched once into the cache folder and become web-font entries
// of the generator ("family||||woff|woff2|weight", "|italic" appended for an
// italic face).
#include "output/GoogleFontDownload.h"
#include "output/HtmlGenerator.h"
#include "output/PublishServices.h"
#include "output/SiteTextFile.h"

#include "core/AppContext.h"
#include "core/CssParser.h"
#include "core/FileHelpers.h"
#include "core/SafeFileWriter.h"
#include "core/TextHelpers.h"
#include "platform/Download.h"

#include <wx/config.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <cstring>

namespace
{

// The service answers with WOFF or WOFF2 sources depending on the browser it
// believes it talks to.
const wxString WoffUserAgent = wxS("Mozilla/5.0 (Windows NT 6.1; WOW64; rv:27.0) Gecko/20100101 Firefox/27.0");
const wxString Woff2UserAgent = wxS("Mozilla/5.0 (Windows NT 6.3; rv:39.0) Gecko/20100101 Firefox/39.0");
const wxString DefaultHost = wxS("fonts.googleapis.com");

bool IsAsciiAlnum(wxUniChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Every character outside ASCII letters, digits and `allowed` becomes "-".
wxString KeepNameCharacters(const wxString& text, const char* allowed)
{
    wxString result;
    result.reserve(text.length());
    for (wxUniChar c : text)
        result << ((IsAsciiAlnum(c) || (c.IsAscii() && c != 0 && std::strchr(allowed, char(c)))) ? c : wxUniChar('-'));
    return result;
}

// Another number names itself, so that two weights never share a file.
wxString WeightWord(const wxString& weight)
{
    const wxString word = CHtmlGenerator::GetFontWeightWord(weight);
    return word.empty() ? weight : word;
}

// A weight as the CSS gives it, kept only when it is a plain number.
wxString NumericWeight(const wxString& value)
{
    wxString weight = value;
    weight.Trim(true).Trim(false);
    if (weight.empty() || weight.length() > 4)
        return wxString();
    for (wxUniChar c : weight)
        if (c < '0' || c > '9')
            return wxString();
    return weight;
}

wxString ReadUtf8File(const wxString& path)
{
    wxFFile file(path, wxS("rb"));
    wxString text;
    if (!file.IsOpened() || !file.ReadAll(&text, wxConvUTF8))
        return wxString();
    return text;
}

DownloadOptions FontDownloadOptions(bool woff2, const wxString& caFile, uint64_t maxBytes)
{
    DownloadOptions options;
    options.connectTimeoutSeconds = 20;
    options.timeoutSeconds = 120;
    options.maxBytes = maxBytes;
    options.httpsOnly = true;
    options.userAgent = woff2 ? Woff2UserAgent : WoffUserAgent;
    options.caFile = caFile;
    return options;
}

} // namespace

wxString MakeGoogleFontCssCacheName(const wxString& address, bool woff2)
{
    const int at = address.Find(wxS("?family="));
    wxString name = at == wxNOT_FOUND ? wxString() : address.Mid(at + 8);
    name.Replace(wxS("+"), wxEmptyString);
    name.Replace(wxS(":"), wxS("-"));
    name.Replace(wxS(","), wxS("-"));
    name = KeepNameCharacters(name, "-_.&=");
    return name + (woff2 ? wxS("-woff2.css") : wxS("-woff.css"));
}

wxString MakeGoogleFontFileName(const wxString& family, const wxString& weight, bool italic, const wxString& extension)
{
    wxString name = family;
    if (!weight.empty() && weight != wxS("400"))
        name << wxS("-") << WeightWord(weight);
    if (italic)
        name << wxS("-Italic");
    name.Replace(wxS(" "), wxS("-"));
    return KeepNameCharacters(name, "-_") + wxS(".") + extension;
}

wxString ExtractGoogleFontSource(const wxString& src)
{
    const int start = src.Find(wxS("https:"));
    if (start == wxNOT_FOUND)
        return wxString();
    wxString source = src.Mid(start);
    const int end = source.Find(')');
    if (end != wxNOT_FOUND)
        source.Truncate(end);
    source.Trim(true);
    while (!source.empty() && (source.Last() == '\'' || source.Last() == '"'))
        source.RemoveLast();
    return source;
}

wxString GetAcceptedGoogleFontExtension(const wxString& address)
{
    if (!address.Lower().StartsWith(wxS("https://")))
        return wxString();
    wxString path = address.BeforeFirst('#').BeforeFirst('?');
    path.MakeLower();
    if (path.EndsWith(wxS(".woff2")))
        return wxS("woff2");
    if (path.EndsWith(wxS(".woff")))
        return wxS("woff");
    return wxString();
}

bool HasWebFontSignature(const void* data, size_t size, const wxString& extension)
{
    if (size < 4)
        return false;
    const char* expected = extension == wxS("woff2") ? "wOF2" : extension == wxS("woff") ? "wOFF" : nullptr;
    return expected && std::memcmp(data, expected, 4) == 0;
}

// ---------------------------------------------------------------------------

wxString CHtmlGenerator::GetGoogleFontsHost()
{
    const std::unique_ptr<wxConfigBase> settings = CPublishServices::OpenSettings();
    wxString host = settings ? settings->Read(wxS("GoogleFontsHost"), DefaultHost) : DefaultHost;
    host.Trim(true).Trim(false);
    // A host name or address with an optional port, nothing that could add a
    // path, credentials or another scheme to the address.
    if (host.empty() || KeepNameCharacters(host, "-.:") != host)
        return DefaultHost;
    return host;
}

wxString CHtmlGenerator::GetGoogleFontsCssAddress()
{
    return wxS("https://") + GetGoogleFontsHost() + wxS("/css");
}

void CHtmlGenerator::DownloadGoogleFont(const wxString& familyText, const wxString& address, bool woff2)
{
    wxString family = familyText;
    family.Replace(wxS("+"), wxS(" "));

    const wxString cacheFolder = wxFileName(CAppContext::Get().GetUserDataFolder(), wxS("downloads")).GetFullPath();
    if (!wxFileName::DirExists(cacheFolder) && !MakeDirectory(cacheFolder))
        return;

    const wxString cssPath = wxFileName(cacheFolder, MakeGoogleFontCssCacheName(address, woff2)).GetFullPath();
    wxString css;
    if (wxFileExists(cssPath))
        css = ReadUtf8File(cssPath);
    if (css.empty())
    {
        wxMemoryBuffer data;
        const DownloadResult result =
            DownloadToMemory(address, data, FontDownloadOptions(woff2, m_googleFontsCaFile, 4ull * 1024 * 1024));
        if (result.IsOk())
            css = wxString::FromUTF8(static_cast<const char*>(data.GetData()), data.GetDataLen());
        // Also an empty answer is kept: an empty cache file makes the next
        // call ask again.
        WriteTextFile(cssPath, css, false);
    }

    // Each block runs from one "@font-face" to the next.
    const wxString marker = wxS("@font-face");
    size_t from = css.find(marker);
    while (from != wxString::npos)
    {
        const size_t next = css.find(marker, from + marker.length());
        const wxString block = css.substr(from, next == wxString::npos ? wxString::npos : next - from);
        from = next;

        CCssParser parser;
        if (!parser.Parse(block))
            continue;
        const wxString weight = NumericWeight(parser.GetValue(marker, wxS("font-weight")));
        const bool italic = parser.GetValue(marker, wxS("font-style")).Trim(true).Trim(false).Lower() == wxS("italic");
        const wxString source = ExtractGoogleFontSource(parser.GetValue(marker, wxS("src")));
        const wxString extension = GetAcceptedGoogleFontExtension(source);
        if (extension.empty())
            continue;

        const wxString fontPath =
            wxFileName(cacheFolder, MakeGoogleFontFileName(family, weight, italic, extension)).GetFullPath();
        if (!wxFileExists(fontPath))
        {
            wxMemoryBuffer data;
            const DownloadResult result =
                DownloadToMemory(source, data, FontDownloadOptions(woff2, m_googleFontsCaFile, 32ull * 1024 * 1024));
            if (!result.IsOk() || !HasWebFontSignature(data.GetData(), data.GetDataLen(), extension))
                continue;
            if (!CSafeFileWriter::Write(fontPath,
                                        [&](wxOutputStream& out)
                                        {
                                            out.Write(data.GetData(), data.GetDataLen());
                                            return out.IsOk();
                                        }))
                continue;
        }

        // The slot follows the file's own format.
        wxString woffPath, woff2Path;
        (extension == wxS("woff2") ? woff2Path : woffPath) = fontPath;
        const wxString style = italic ? wxS("italic") : wxString();
        bool updated = false;
        for (wxString& entry : m_fontFaceEntries)
        {
            if (GetToken(entry, 0, '|') != family || GetToken(entry, 6, '|') != weight ||
                GetToken(entry, 7, '|') != style)
                continue;
            if (woffPath.empty())
                woffPath = GetToken(entry, 4, '|');
            if (woff2Path.empty())
                woff2Path = GetToken(entry, 5, '|');
            entry = family + wxS("||||") + woffPath + wxS("|") + woff2Path + wxS("|") + weight +
                    (italic ? wxS("|italic") : wxS(""));
            updated = true;
            break;
        }
        if (!updated)
            m_fontFaceEntries.push_back(family + wxS("||||") + woffPath + wxS("|") + woff2Path + wxS("|") + weight +
                                        (italic ? wxS("|italic") : wxS("")));
    }
}
