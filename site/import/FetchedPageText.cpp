#include "site/import/FetchedPageText.h"

#include "core/HtmlNameCase.h"
#include "core/TessaraImage.h"

#include <wx/log.h>
#include <wx/strconv.h>

#include <algorithm>

namespace
{
bool IsAsciiAlnum(wxUniChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The value after "charset=" in the text (a Content-Type value or a meta
// tag), without quotes; empty without one.
wxString CharsetIn(const wxString& text)
{
    const int at = HtmlLowerName(text).Find(wxS("charset="));
    if (at == wxNOT_FOUND)
        return wxString();
    size_t i = size_t(at) + 8;
    while (i < text.length() && (text[i] == '"' || text[i] == '\'' || text[i] == ' '))
        ++i;
    size_t end = i;
    while (end < text.length() &&
           (IsAsciiAlnum(text[end]) || text[end] == '-' || text[end] == '_' || text[end] == '.' || text[end] == ':'))
        ++end;
    return text.Mid(i, end - i);
}

// The character set that the page declares in a meta element, in either
// form (<meta charset="..."> or the http-equiv Content-Type), looked for in
// the first part of the page.
wxString DeclaredCharset(const char* bytes, size_t length)
{
    const size_t scanned = std::min<size_t>(length, 16384);
    const wxString start(bytes, wxConvISO8859_1, scanned);
    const wxString lower = HtmlLowerName(start);
    size_t from = 0;
    for (;;)
    {
        const size_t meta = lower.find(wxS("<meta"), from);
        if (meta == wxString::npos)
            return wxString();
        const size_t close = lower.find('>', meta);
        const wxString tag = start.Mid(meta, close == wxString::npos ? wxString::npos : close - meta);
        const wxString charset = CharsetIn(tag);
        if (!charset.empty())
            return charset;
        if (close == wxString::npos)
            return wxString();
        from = close;
    }
}
} // namespace

wxString MimeTypeOfAddress(const wxString& address)
{
    const wxString extension = HtmlLowerName(GetSafeExtension(address));
    if (extension == "html" || extension == "htm")
        return wxS("text/html");
    return wxString();
}

bool IsHtmlMimeType(const wxString& mimeType)
{
    wxString type = HtmlLowerName(mimeType);
    type.Trim(false);
    return type.StartsWith(wxS("text/html"));
}

wxString DecodeFetchedPage(const char* bytes, size_t length, const wxString& mimeType)
{
    if (length == 0)
        return wxString();
    wxString charset = CharsetIn(mimeType);
    if (charset.empty())
        charset = DeclaredCharset(bytes, length);
    if (!charset.empty())
    {
        wxLogNull quiet; // an unknown name is no error: detection follows
        wxCSConv conversion(charset);
        if (conversion.IsOk())
        {
            const wxString text(bytes, conversion, length);
            if (!text.empty())
                return text;
        }
    }
    return wxString(bytes, wxConvAuto(), length);
}
