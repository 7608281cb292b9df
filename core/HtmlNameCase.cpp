#include "core/HtmlNameCase.h"

#include "core/TextHelpers.h"

namespace
{
bool IsAscii(const wxString& text)
{
    for (wxChar c : text)
    {
        if (c >= 0x80)
            return false;
    }
    return true;
}

// mode 1 upper case, 2 lower case, as ChangeCase takes them.
wxString ConvertCase(const wxString& name, int mode)
{
    wxString converted = name;
    if (!IsAscii(name))
    {
        ChangeCase(converted, mode);
        return converted;
    }
    for (wxString::iterator it = converted.begin(); it != converted.end(); ++it)
    {
        const wxChar c = *it;
        if (mode == 1 && c >= 'a' && c <= 'z')
            *it = wxChar(c - 'a' + 'A');
        else if (mode == 2 && c >= 'A' && c <= 'Z')
            *it = wxChar(c - 'A' + 'a');
    }
    return converted;
}

inline bool IsLineBreak(wxChar c)
{
    return c == '\n' || c == '\r';
}
} // namespace

wxString HtmlLowerName(const wxString& name)
{
    return ConvertCase(name, 2);
}

wxString HtmlUpperName(const wxString& name)
{
    return ConvertCase(name, 1);
}

wxChar HtmlLowerChar(wxChar c)
{
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? wxChar(c - 'A' + 'a') : c;
    return HtmlLowerName(wxString(c))[0];
}

wxChar HtmlUpperChar(wxChar c)
{
    if (c < 0x80)
        return (c >= 'a' && c <= 'z') ? wxChar(c - 'a' + 'A') : c;
    return HtmlUpperName(wxString(c))[0];
}

bool HtmlSameName(const wxString& a, const wxString& b)
{
    if (a.length() != b.length())
        return false;
    const wxChar* pa = a.wx_str();
    const wxChar* pb = b.wx_str();
    for (size_t i = 0; i < a.length(); ++i)
    {
        if (pa[i] != pb[i] && HtmlLowerChar(pa[i]) != HtmlLowerChar(pb[i]))
            return false;
    }
    return true;
}

bool HtmlNameIs(const wxString& name, std::wstring_view target, bool skipLineBreaks, bool upper)
{
    const wxChar* p = name.wx_str();
    const size_t length = name.length();
    size_t matched = 0;
    for (size_t i = 0; i < length; ++i)
    {
        const wxChar c = p[i];
        if (skipLineBreaks && IsLineBreak(c))
            continue;
        if (matched >= target.size())
            return false;
        const wxChar converted = upper ? HtmlUpperChar(c) : HtmlLowerChar(c);
        if (converted != target[matched])
            return false;
        ++matched;
    }
    return matched == target.size();
}

bool HtmlStrippedNameIs(const wxString& name, std::wstring_view target)
{
    const wxChar* p = name.wx_str();
    const size_t length = name.length();
    size_t matched = 0;
    for (size_t i = 0; i < length; ++i)
    {
        const wxChar c = p[i];
        if (IsLineBreak(c))
            continue;
        if (matched >= target.size() || c != target[matched])
            return false;
        ++matched;
    }
    return matched == target.size();
}

void HtmlLowerNameInto(const wxString& name, std::wstring& out, bool skipLineBreaks)
{
    out.clear();
    const wxChar* p = name.wx_str();
    const size_t length = name.length();
    for (size_t i = 0; i < length; ++i)
    {
        if (!skipLineBreaks || !IsLineBreak(p[i]))
            out += HtmlLowerChar(p[i]);
    }
}

wxString HtmlStripLineBreaks(const wxString& name)
{
    if (name.find_first_of(wxS("\r\n")) == wxString::npos)
        return name;
    wxString stripped;
    stripped.reserve(name.length());
    for (wxChar c : name)
    {
        if (!IsLineBreak(c))
            stripped += c;
    }
    return stripped;
}
