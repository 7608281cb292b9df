// Writing the recorded style sheet back: formatted (one declaration a line),
// compact (one rule a line) or minified.
#include "core/CssParser.h"
#include "core/CssTextSplit.h"

namespace
{
// A selector list with one selector a line. Commas inside quotes (attribute
// values) and parentheses (":is(a, b)") stay where they are.
void AppendSelectorLines(wxString& out, const wxString& selector)
{
    CCssQuoteTracker tracker;
    for (wxChar c : selector)
    {
        out += c;
        if (tracker.IsOutside(c) && c == ',')
            out += wxS("\r\n");
    }
}

bool IsTrimSpace(wxChar c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Writes the declarations of a block from `start` on again, one a line. The
// cut is made only at a ";" outside quotes and parentheses, so that a value
// holding one (a data address in url()) stays on its line.
void RelayBlock(wxString& out, size_t start)
{
    const wxString block = out.substr(start);
    out.erase(start);
    auto writePart = [&](size_t from, size_t to)
    {
        while (from < to && IsTrimSpace(block[from]))
            ++from;
        while (to > from && IsTrimSpace(block[to - 1]))
            --to;
        if (from == to)
            return;
        out.append(wxS("   "));
        out.append(block, from, to - from);
        out.append(wxS(";\r\n"));
    };
    CCssQuoteTracker tracker;
    const size_t length = block.length();
    size_t partStart = 0;
    for (size_t i = 0; i < length; ++i)
    {
        const wxChar c = block[i];
        if (tracker.IsOutside(c) && c == ';')
        {
            writePart(partStart, i);
            partStart = i + 1;
        }
    }
    writePart(partStart, length);
}
} // namespace

wxString CCssParser::GetFormattedCss(int layout) const
{
    // What each layout writes around the token texts.
    struct Layout
    {
        const wchar_t* atRuleOpen;
        const wchar_t* atRuleClose;
        const wchar_t* blockOpen;
        const wchar_t* blockClose;
        const wchar_t* beforeProperty;
        const wchar_t* afterProperty;
        const wchar_t* afterValue;
        const wchar_t* afterStatement;
    };
    static const Layout Layouts[] = {
        {L" {\r\n", L"}\r\n", L" {\r\n", L"}\r\n", L"   ", L": ", L";\r\n", L";\r\n"}, // formatted
        {L" {\r\n", L"}\r\n", L" {", L" }\r\n", L" ", L":", L";", L";\r\n"},           // compact
        {L"{", L"}", L"{", L"}", L"", L":", L";", L";"},                               // minified
    };
    if (layout < 0 || layout > 2)
        layout = 0;
    const Layout& lay = Layouts[layout];
    const bool formatted = layout == 0;

    wxString out;
    if (m_tokens.empty())
        return out;
    out.reserve(size_t(m_length) + m_length / 4);

    constexpr size_t Unset = size_t(-1);
    size_t blockStart = Unset;
    for (const CCssToken& token : m_tokens)
    {
        const wxString& text = token.m_text;
        switch (token.m_kind)
        {
        case CCssToken::AtRuleStart:
            out << text << lay.atRuleOpen;
            break;
        case CCssToken::AtRuleEnd:
            out << lay.atRuleClose;
            break;
        case CCssToken::SelectorStart:
            if (formatted)
                AppendSelectorLines(out, text);
            else
                out << text;
            out << lay.blockOpen;
            blockStart = out.length();
            break;
        case CCssToken::BlockEnd:
            // The formatted layout writes the declarations again, one a line.
            if (formatted && blockStart != Unset)
                RelayBlock(out, blockStart);
            blockStart = Unset;
            out << lay.blockClose;
            break;
        case CCssToken::Property:
            out << lay.beforeProperty << text << lay.afterProperty;
            break;
        case CCssToken::Value:
            out << text << lay.afterValue;
            break;
        case CCssToken::Statement:
            out << text << lay.afterStatement;
            break;
        default:
            break;
        }
    }
    return out;
}
