// Output sub-folders, generated text files and the page's byte encoding.
#include "output/HtmlGenerator.h"

#include "core/AppContext.h"
#include "core/FileHelpers.h"

#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/textfile.h>

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <string>

namespace
{

// A stand-in output folder: the sub-folder setting is checked the same way
// whether or not the generation writes files.
const wxString CheckFolder = wxS("/output");

// Names that the conversion library knows under another name.
wxString ConverterName(const wxString& charset)
{
    if (charset.IsSameAs(wxS("KSC5601"), false))
        return wxS("EUC-KR");
    return charset;
}

// Converts strictly: false when the charset is unknown or one character
// of the text has no place in it (no replacement, no transliteration).
bool EncodeStrictly(const wxString& text, const wxString& charset, std::string& bytes)
{
    const iconv_t converter = iconv_open(ConverterName(charset).utf8_str(), "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return false;
    const wxScopedCharBuffer utf8 = text.utf8_str();
    char* in = const_cast<char*>(utf8.data());
    size_t inLeft = utf8.length();
    bytes.clear();
    bool ok = true;
    char block[4096];
    // The second round with no input flushes a stateful charset's shift back
    // to its initial state (ISO-2022-JP).
    for (bool flushing = false;;)
    {
        char* out = block;
        size_t outLeft = sizeof(block);
        const size_t result = flushing ? iconv(converter, nullptr, nullptr, &out, &outLeft)
                                       : iconv(converter, &in, &inLeft, &out, &outLeft);
        bytes.append(block, out - block);
        if (result == static_cast<size_t>(-1))
        {
            if (errno == E2BIG)
                continue;
            ok = false;
            break;
        }
        if (flushing)
            break;
        flushing = true;
    }
    iconv_close(converter);
    return ok;
}

bool IsCharsetValueChar(wxUniChar c)
{
    return wxIsalnum(c) || c == '-' || c == '_' || c == '.' || c == ':';
}

// Changes every "charset=<charset>" of the head (before "</head>", letter
// case ignored, the value quoted or not) to "charset=UTF-8".
wxString DeclareUtf8(const wxString& text, const wxString& charset)
{
    wxString lower = text.Lower();
    size_t headEnd = lower.find(wxS("</head>"));
    if (headEnd == wxString::npos)
        headEnd = lower.length();
    const wxString key = wxS("charset=");
    const wxString wanted = charset.Lower();
    wxString result;
    result.reserve(text.length());
    size_t copied = 0;
    size_t at = lower.find(key);
    while (at != wxString::npos && at < headEnd)
    {
        size_t value = at + key.length();
        if (value < lower.length() && (lower[value] == '"' || lower[value] == '\''))
            ++value;
        size_t end = value;
        while (end < lower.length() && IsCharsetValueChar(lower[end]))
            ++end;
        if (lower.compare(value, end - value, wanted) == 0)
        {
            result.append(text, copied, value - copied);
            result.append(wxS("UTF-8"));
            copied = end;
        }
        at = lower.find(key, end);
    }
    result.append(text, copied, wxString::npos);
    return result;
}

} // namespace

wxString PrepareOutputSubfolder(const wxString& outputFolder, const wxString& fileName)
{
    wxString sub = CAppContext::Get().GetPublishFolder(fileName, nullptr);
    wxString folder = outputFolder.empty() ? CheckFolder : outputFolder;
    // A folder setting comes from the user's file-type settings or a project:
    // it may only name a folder inside the output.
    if (!sub.empty() && !ResolvePathInFolder(folder, sub, folder))
    {
        sub.clear();
        folder = outputFolder;
    }
    if (!outputFolder.empty() && !wxDirExists(folder))
        MakeDirectory(folder);
    return sub;
}

wxCharBuffer CHtmlGenerator::EncodePageText(const wxString& text, const wxString& charset, wxString& usedCharset)
{
    if (!charset.empty() && !charset.IsSameAs(wxS("UTF-8"), false) && !charset.IsSameAs(wxS("UTF8"), false))
    {
        std::string bytes;
        if (EncodeStrictly(text, charset, bytes))
        {
            usedCharset = charset;
            wxCharBuffer buffer(bytes.length());
            std::copy(bytes.begin(), bytes.end(), buffer.data());
            return buffer;
        }
        usedCharset = wxS("UTF-8");
        return DeclareUtf8(text, charset).utf8_str();
    }
    usedCharset = charset.empty() ? wxString(wxS("UTF-8")) : charset;
    return text.utf8_str();
}
