#include "core/HtmlParser.h"

#include "core/HtmlNameCase.h"

#include <wx/intl.h>
#include <wx/log.h>

#include <cwchar>

namespace
{
const char* const PhpNotClosed =
    wxTRANSLATE("Parser error: PHP script not closed.\n\nPlease check all manually inserted HTML code for errors.");
const char* const ScriptNotClosed =
    wxTRANSLATE("Parser error: Script not closed.\n\nPlease check all manually inserted HTML code for errors.");
const char* const StyleNotClosed =
    wxTRANSLATE("Parser error: Style not closed.\n\nPlease check all manually inserted HTML code for errors.");
} // namespace

// ---------------------------------------------------------------------------
// Parsing

CHtmlParser::CHtmlDocument* CHtmlParser::Parse(const wxString& text)
{
    m_source = text;
    m_data = m_source.wx_str();
    m_length = m_source.length();
    // A NUL character ends the input: every reader stops at it as at the end.
    if (const wxChar* nul = std::wmemchr(m_data, 0, m_length))
        m_length = size_t(nul - m_data);
    m_pos = 0;
    m_indexed = nullptr;
    m_indexedCount = 0;
    m_openElements.clear();

    CHtmlDocument* document = new CHtmlDocument;
    wxChar c = Take();
    while (c)
    {
        if (c != '<')
        {
            OnText(document, ReadText(c));
            continue;
        }
        CHtmlNode* node = ReadTag(c);
        if (!node)
            continue;
        switch (node->GetType())
        {
        case CHtmlNode::TypeElementClose:
            OnEndTag(document, static_cast<CHtmlElementClose*>(node));
            break;
        case CHtmlNode::TypeElement:
        {
            CHtmlElement* element = static_cast<CHtmlElement*>(node);
            OnElement(document, element);
            const wxString& name = element->GetName();
            const bool php = HtmlNameIs(name, L"PHP", true, true);
            const bool script = !php && HtmlNameIs(name, L"SCRIPT", true, true);
            const bool style = !php && !script && HtmlNameIs(name, L"STYLE", true, true);
            if ((php || script || style) && element->GetChildren().IsEmpty() && !element->IsSelfClosing() &&
                !element->IsClosed())
            {
                const wxString endTag = element->GetTagName();
                if (php)
                    OnPHP(document, new CHtmlPHP(ReadPHP(c)));
                else if (script)
                    OnScript(document, new CHtmlScript(ReadScript(c)));
                else
                    OnStyleSheet(document, new CHtmlStyleSheet(ReadStyle(c)));
                OnEndTag(document, new CHtmlElementClose(endTag));
            }
            break;
        }
        case CHtmlNode::TypeComment:
        case CHtmlNode::TypeSgmlComment:
            OnComment(document, static_cast<CHtmlComment*>(node));
            break;
        default: // ASP blocks bypass the hooks
            document->GetNodes().Add(node);
            break;
        }
    }

    m_openElements.clear();
    m_indexed = nullptr;
    m_indexedCount = 0;
    return document;
}

wxString CHtmlParser::Slice(size_t from, size_t to) const
{
    return wxString(m_data + from, to - from);
}

void CHtmlParser::SkipSpaces(wxChar& c)
{
    while (c == ' ')
        c = Take();
}

CHtmlParser::CHtmlNode* CHtmlParser::ReadTag(wxChar& c)
{
    c = Take();
    if (c == '!')
    {
        const wxChar c2 = Take();
        if (c2 == '-')
        {
            const wxChar c3 = Take();
            if (c3 == '-')
            {
                c = Take();
                return new CHtmlComment(ReadComment(c));
            }
            // A single dash after "<!" is dropped from the declaration.
            c = c3;
            return new CSgmlComment(ReadDeclaration(c));
        }
        c = c2;
        return new CSgmlComment(ReadDeclaration(c));
    }
    if (c == '%')
        return new CHtmlASP(ReadAsp(c));
    if (c == '?')
    {
        // "<?", "<?php" in any case: only the letters of "php" are skipped,
        // whatever follows is read as the block's contents.
        c = Take();
        if (c == 'p' || c == 'P')
        {
            c = Take();
            if (c == 'h' || c == 'H')
            {
                c = Take();
                if (c == 'p' || c == 'P')
                    c = Take();
            }
        }
        return new CHtmlElement(wxS("php"));
    }
    if (c == ' ')
        SkipSpaces(c);
    if (!c)
        return nullptr;
    if (c == '/')
    {
        c = Take();
        SkipSpaces(c);
        if (!c)
            return new CHtmlElementClose(wxEmptyString);
        const wxString name = ReadName(c);
        SkipSpaces(c);
        if (c == '>')
            c = Take();
        return new CHtmlElementClose(name);
    }
    return ReadStartTag(c);
}

CHtmlParser::CHtmlNode* CHtmlParser::ReadStartTag(wxChar& c)
{
    CHtmlElement* element = new CHtmlElement(ReadName(c));
    // Collected first, so that the element's array is allocated once.
    std::vector<CHtmlAttribute*>& attributes = m_tagAttributes;
    attributes.clear();
    for (;;)
    {
        SkipSpaces(c);
        if (!c)
            break;
        if (c == '>')
        {
            c = Take();
            break;
        }
        wxString name = ReadName(c);
        SkipSpaces(c);
        if (c == '/')
        {
            if (!name.empty())
                attributes.push_back(new CHtmlAttribute(name, wxEmptyString));
            c = Take();
            if (c == '>')
                element->m_selfClosing = true;
        }
        else if (c == '?')
        {
            // Inline PHP in attribute position, as in <div <?php echo $c; ?>>:
            // kept whole as the name of a valueless attribute.
            const wxString code = ReadPHP(c);
            attributes.push_back(new CHtmlAttribute(wxS("<") + code + wxS("?>"), wxEmptyString));
        }
        else if (c == '=')
        {
            c = Take();
            SkipSpaces(c);
            bool selfClosing = false;
            const wxString value = ReadAttributeValue(c, selfClosing);
            attributes.push_back(new CHtmlAttribute(name, value));
            if (selfClosing)
                element->m_selfClosing = true;
        }
        else
        {
            attributes.push_back(new CHtmlAttribute(name, wxEmptyString));
        }
    }
    element->m_attributes.m_items.assign(attributes.begin(), attributes.end());
    attributes.clear();
    return element;
}

wxString CHtmlParser::ReadName(wxChar& c)
{
    const size_t start = IndexOf(c);
    for (;;)
    {
        if (c == 0 || c == ' ' || c == '/' || c == '=' || c == '>')
            return Slice(start, IndexOf(c));
        if (c == '<')
        {
            // "<%" or "<?" inside a name: the name ends with the "<" and the
            // "%" or "?" is the next character.
            c = Take();
            if (c == '%' || c == '?')
                return Slice(start, m_pos - 1);
            continue;
        }
        c = Take();
    }
}

wxString CHtmlParser::ReadAttributeValue(wxChar& c, bool& selfClosing)
{
    if (c == '"' || c == '\'')
    {
        const size_t start = m_pos;
        const wxChar* close = std::wmemchr(m_data + start, c, m_length - start);
        if (!close)
        {
            m_pos = m_length;
            c = 0;
            return Slice(start, m_length);
        }
        const size_t end = size_t(close - m_data);
        m_pos = end + 1;
        c = Take();
        return Slice(start, end);
    }
    const size_t start = IndexOf(c);
    while (c && c != ' ' && c != '>')
        c = Take();
    size_t end = IndexOf(c);
    if (c == '>' && end > start && m_data[end - 1] == '/')
    {
        selfClosing = true;
        --end;
    }
    return Slice(start, end);
}

CHtmlParser::CHtmlText* CHtmlParser::ReadText(wxChar& c)
{
    const size_t start = IndexOf(c);
    const wxChar* lt = std::wmemchr(m_data + m_pos, '<', m_length - m_pos);
    if (!lt)
    {
        m_pos = m_length;
        c = 0;
        return new CHtmlText(Slice(start, m_length));
    }
    m_pos = size_t(lt - m_data) + 1;
    c = '<';
    return new CHtmlText(Slice(start, m_pos - 1));
}

wxString CHtmlParser::ReadComment(wxChar& c)
{
    // Ends at the first ">" preceded by two dashes of the comment itself (the
    // dashes of "<!--" do not count, so "<!-->" does not end it).
    const size_t start = IndexOf(c);
    size_t from = start;
    while (from < m_length)
    {
        const wxChar* gt = std::wmemchr(m_data + from, '>', m_length - from);
        if (!gt)
            break;
        const size_t i = size_t(gt - m_data);
        if (i >= start + 2 && m_data[i - 1] == '-' && m_data[i - 2] == '-')
        {
            m_pos = i + 1;
            c = Take();
            return Slice(start, i - 2);
        }
        from = i + 1;
    }
    m_pos = m_length;
    c = 0;
    return Slice(start, m_length);
}

wxString CHtmlParser::ReadDeclaration(wxChar& c)
{
    const size_t start = IndexOf(c);
    bool inQuotes = false;
    for (size_t i = start; i < m_length; ++i)
    {
        const wxChar ch = m_data[i];
        if (ch == '"')
            inQuotes = !inQuotes;
        else if (ch == '>' && !inQuotes)
        {
            m_pos = i + 1;
            c = Take();
            return Slice(start, i);
        }
    }
    m_pos = m_length;
    c = 0;
    return Slice(start, m_length);
}

wxString CHtmlParser::ReadAsp(wxChar& c)
{
    // c is the "%" of "<%"; the block ends at "%>". A "%" is stored together
    // with the character after it, so "%%>" does not end the block.
    const size_t start = m_pos;
    size_t i = start;
    while (i < m_length)
    {
        if (m_data[i] != '%')
        {
            ++i;
            continue;
        }
        if (i + 1 < m_length && m_data[i + 1] == '>')
        {
            m_pos = i + 2;
            c = Take();
            return Slice(start, i);
        }
        i += 2;
    }
    m_pos = m_length;
    c = 0;
    return Slice(start, m_length);
}

wxString CHtmlParser::ReadPHP(wxChar& c)
{
    return ReadUntil(L"?>", c, PhpNotClosed);
}

wxString CHtmlParser::ReadScript(wxChar& c)
{
    return ReadUntil(L"</SCRIPT>", c, ScriptNotClosed);
}

wxString CHtmlParser::ReadStyle(wxChar& c)
{
    return ReadStyleContents(c, StyleNotClosed);
}

wxString CHtmlParser::ReadUntil(const wchar_t* terminator, wxChar& c, const char* reason)
{
    // The contents run from c to the first occurrence of the terminator,
    // compared in upper case. Quotes are not tracked: a terminator inside a
    // JavaScript or PHP string ends the block.
    const size_t length = std::wcslen(terminator);
    const size_t start = IndexOf(c);
    size_t from = start;
    while (from + length <= m_length)
    {
        const wxChar* hit = std::wmemchr(m_data + from, terminator[0], m_length - length + 1 - from);
        if (!hit)
            break;
        const size_t at = size_t(hit - m_data);
        size_t matched = 1;
        while (matched < length && HtmlUpperChar(m_data[at + matched]) == terminator[matched])
            ++matched;
        if (matched == length)
        {
            m_pos = at + length;
            c = Take();
            return Slice(start, at);
        }
        from = at + 1;
    }
    m_pos = m_length;
    c = 0;
    ReportUnterminated(reason);
    return Slice(start, m_length);
}

wxString CHtmlParser::ReadStyleContents(wxChar& c, const char* reason)
{
    // The contents run to the first "</STYLE>" (compared in upper case) that
    // lies outside CSS strings. A quote toggles its string unless it follows
    // a backslash or the other kind of string is open. Quotes inside CSS
    // comments start no string, so an apostrophe in a comment does not hide
    // the end tag; the end tag is found inside a comment as well.
    static const wchar_t terminator[] = L"</STYLE>";
    const size_t length = 8;
    const size_t start = IndexOf(c);
    const size_t none = size_t(-1);

    bool inDouble = false;
    bool inSingle = false;
    bool inComment = false;
    size_t commentBody = 0;   // index of the first character inside the comment
    size_t commentEnd = none; // index of the "/" that closed the last comment
    size_t clean = 0;         // characters stored since the last one inside a string

    auto matchesAt = [&](size_t at)
    {
        for (size_t j = 0; j < length; ++j)
        {
            if (HtmlUpperChar(m_data[at + j]) != terminator[j])
                return false;
        }
        return true;
    };
    auto update = [&](size_t k)
    {
        const wxChar ch = m_data[k];
        const wxChar prev = k > start ? m_data[k - 1] : 0;
        if (inComment)
        {
            if (ch == '/' && prev == '*' && k - 1 >= commentBody)
            {
                inComment = false;
                commentEnd = k;
            }
        }
        else if (ch == '"' && !inSingle && prev != '\\')
            inDouble = !inDouble;
        else if (ch == '\'' && !inDouble && prev != '\\')
            inSingle = !inSingle;
        else if (ch == '*' && prev == '/' && !inDouble && !inSingle && k - 1 != commentEnd)
        {
            inComment = true;
            commentBody = k + 1;
        }
    };

    size_t i = start;
    if (i < m_length)
        update(i);
    while (i < m_length)
    {
        const bool inString = inDouble || inSingle;
        if (!inString && clean >= length && m_data[i - 1] == '>' && matchesAt(i - length))
        {
            m_pos = i + 1;
            c = m_data[i];
            return Slice(start, i - length);
        }
        clean = inString ? 0 : clean + 1;
        ++i;
        if (i < m_length)
            update(i);
    }
    m_pos = m_length;
    c = 0;
    if (m_length - start >= length && matchesAt(m_length - length))
        return Slice(start, m_length - length);
    ReportUnterminated(reason);
    return Slice(start, m_length);
}

void CHtmlParser::ReportUnterminated(const char* reason) const
{
    if (m_pageName.empty())
        return;
    const wxString message = _("Invalid HTML code on page: '") + m_pageName + wxS("'\n\n") + wxGetTranslation(reason);
    wxLogWarning(wxS("%s"), message);
}

// ---------------------------------------------------------------------------
// Building the tree

void CHtmlParser::OnText(CHtmlDocument* document, CHtmlText* node)
{
    document->GetNodes().Add(node);
}

void CHtmlParser::OnScript(CHtmlDocument* document, CHtmlScript* node)
{
    document->GetNodes().Add(node);
}

void CHtmlParser::OnPHP(CHtmlDocument* document, CHtmlPHP* node)
{
    document->GetNodes().Add(node);
}

void CHtmlParser::OnStyleSheet(CHtmlDocument* document, CHtmlStyleSheet* node)
{
    document->GetNodes().Add(node);
}

void CHtmlParser::OnElement(CHtmlDocument* document, CHtmlElement* node)
{
    document->GetNodes().Add(node);
}

void CHtmlParser::OnEndTag(CHtmlDocument* document, CHtmlElementClose* node)
{
    CloseElement(&document->GetNodes(), node->GetName());
    delete node;
}

void CHtmlParser::OnComment(CHtmlDocument* document, CHtmlComment* node)
{
    document->GetNodes().Add(node);
}

void CHtmlParser::IndexOpenElements(CHtmlNodeCollection* collection)
{
    if (m_indexed != collection)
    {
        m_openElements.clear();
        m_indexed = collection;
        m_indexedCount = 0;
    }
    const std::vector<CHtmlNode*>& nodes = collection->m_nodes;
    if (m_indexedCount > nodes.size())
        m_indexedCount = nodes.size();
    for (size_t i = m_indexedCount; i < nodes.size(); ++i)
    {
        if (nodes[i]->GetType() != CHtmlNode::TypeElement)
            continue;
        CHtmlElement* element = static_cast<CHtmlElement*>(nodes[i]);
        if (!element->m_children.IsEmpty() || element->m_selfClosing || element->m_closed)
            continue;
        HtmlLowerNameInto(element->m_name, m_key, true);
        m_openElements[m_key].push_back({element, i});
    }
    m_indexedCount = nodes.size();
}

void CHtmlParser::CloseElement(CHtmlNodeCollection* collection, const wxString& name)
{
    // The open elements are indexed by name, so that an end tag finds its
    // element without scanning the collection: the last valid entry of a name
    // is the element that a scan from the end would find first. Entries whose
    // element was moved into another element are dropped as they surface.
    IndexOpenElements(collection);
    HtmlLowerNameInto(name, m_key);
    auto found = m_openElements.find(m_key);
    if (found == m_openElements.end())
        return;
    std::vector<OpenElement>& open = found->second;
    std::vector<CHtmlNode*>& nodes = collection->m_nodes;
    while (!open.empty())
    {
        const OpenElement entry = open.back();
        open.pop_back();
        CHtmlElement* element = entry.element;
        if (entry.position >= nodes.size() || nodes[entry.position] != element || !element->m_children.IsEmpty() ||
            element->m_selfClosing || element->m_closed)
            continue;
        CHtmlNodeCollection& children = element->m_children;
        children.m_nodes.reserve(nodes.size() - entry.position - 1);
        for (size_t i = entry.position + 1; i < nodes.size(); ++i)
            children.Add(nodes[i]);
        nodes.resize(entry.position + 1);
        element->m_closed = true;
        m_indexedCount = nodes.size();
        return;
    }
}
