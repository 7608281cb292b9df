#include "core/ScriptEncoding.h"

namespace
{

void AppendHexEscape(wxString& out, unsigned long code)
{
    static const char digits[] = "0123456789ABCDEF";
    out << wxS("\\x") << wxUniChar(digits[(code >> 4) & 0xF]) << wxUniChar(digits[code & 0xF]);
}

} // namespace

wxString JsStringEscape(const wxString& text)
{
    wxString out;
    out.reserve(text.length() + text.length() / 8);
    const wxString::const_iterator end = text.end();
    for (wxString::const_iterator it = text.begin(); it != end; ++it)
    {
        const unsigned long code = (*it).GetValue();
        switch (code)
        {
        case '\\':
            out << wxS("\\\\");
            break;
        case '\'':
            out << wxS("\\'");
            break;
        case '"':
            out << wxS("\\\"");
            break;
        case '\n':
            out << wxS("\\n");
            break;
        case '\r':
            out << wxS("\\r");
            break;
        case '\t':
            out << wxS("\\t");
            break;
        case 0x2028:
            out << wxS("\\u2028");
            break;
        case 0x2029:
            out << wxS("\\u2029");
            break;
        case '<':
        {
            wxString::const_iterator next = it;
            ++next;
            if (next != end && (*next == '/' || *next == '!'))
                AppendHexEscape(out, code);
            else
                out << *it;
            break;
        }
        default:
            if (code < 0x20 || code == 0x7F)
                AppendHexEscape(out, code);
            else
                out << *it;
            break;
        }
    }
    return out;
}

wxString HtmlAttributeEncode(const wxString& text)
{
    wxString out;
    out.reserve(text.length() + text.length() / 8);
    for (const wxUniChar c : text)
    {
        switch (c.GetValue())
        {
        case '&':
            out << wxS("&amp;");
            break;
        case '"':
            out << wxS("&quot;");
            break;
        case '<':
            out << wxS("&lt;");
            break;
        case '>':
            out << wxS("&gt;");
            break;
        default:
            out << c;
            break;
        }
    }
    return out;
}
