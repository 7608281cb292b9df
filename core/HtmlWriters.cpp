// Writing the node tree back as HTML: the formatted writer (indented or
// compact) and the plain writer (XHTML style).
//
// Both leave the PHP blocks that the parser turned into elements named "php"
// as "<php>", their raw contents and "</php>"; the page generator turns them
// back into "<?php" and "?>" afterwards.
#include "core/HtmlParser.h"

#include "core/HtmlNameCase.h"
#include "core/HtmlTreeWalk.h"
#include "core/TextHelpers.h"

#include <algorithm>
#include <string>
#include <string_view>

using CHtmlNode = CHtmlParser::CHtmlNode;
using CHtmlElement = CHtmlParser::CHtmlElement;
using CHtmlNodeCollection = CHtmlParser::CHtmlNodeCollection;
using CHtmlAttribute = CHtmlParser::CHtmlAttribute;
using CHtmlAttributeCollection = CHtmlParser::CHtmlAttributeCollection;

namespace
{

// Elements and end tags that the formatted writer leaves where they are.
constexpr std::wstring_view KeptElements[] = {L"html", L"style", L"body", L"title", L"head",
                                              L"link", L"meta",  L"%",    L"prg",   L"php"};
constexpr std::wstring_view KeptEndTags[] = {L"html", L"style", L"body", L"title", L"head", L"meta", L"%", L"php"};

// Elements that get an end tag even when empty. The two writers differ: the
// plain one writes <form/> and <lottie-player/>.
constexpr std::wstring_view ClosedWhenEmptyFormatted[] = {L"textarea", L"lottie-player",
                                                          L"label",    L"canvas",
                                                          L"title",    L"iframe",
                                                          L"form",     L"div",
                                                          L"strong",   L"strike",
                                                          L"video",    L"audio",
                                                          L"a",        L"b",
                                                          L"i",        L"em",
                                                          L"u",        L"li",
                                                          L"ul",       L"h1",
                                                          L"h2",       L"h3",
                                                          L"h4",       L"h5",
                                                          L"h6",       L"span"};
constexpr std::wstring_view ClosedWhenEmptyPlain[] = {
    L"textarea", L"div", L"label", L"canvas", L"video", L"audio", L"title", L"strong",
    L"strike",   L"a",   L"b",     L"i",      L"em",    L"u",     L"li",    L"ul",
    L"h1",       L"h2",  L"h3",    L"h4",     L"h5",    L"h6",    L"span",  L"iframe"};

// Attributes written without a value when their value is empty (names
// compared exactly).
constexpr std::wstring_view BooleanAttributes[] = {
    L"async",    L"autofocus", L"autoplay", L"checked", L"controls",    L"default",  L"defer",    L"disabled",
    L"download", L"loop",      L"multiple", L"muted",   L"playsinline", L"readonly", L"required", L"selected"};

const wchar_t* const XhtmlNamespace = L"http://www.w3.org/1999/xhtml";
const wchar_t* const IndentStep = L"   ";

template <size_t N> bool InList(std::wstring_view name, const std::wstring_view (&list)[N])
{
    for (std::wstring_view item : list)
    {
        if (name == item)
            return true;
    }
    return false;
}

std::wstring_view View(const wxString& text)
{
    return std::wstring_view(text.wx_str(), text.length());
}

void Append(wxString& out, std::wstring_view text)
{
    out.append(text.data(), text.size());
}

// Lines nested deeper than this are indented as this level, so that the
// written page stays proportional to its source however deep it nests (no
// real page comes near it).
constexpr int MaxIndentSteps = 40;

void AppendIndent(wxString& out, int steps)
{
    for (int i = 0; i < std::min(steps, MaxIndentSteps); ++i)
        out += IndentStep;
}

// A line that begins with a tag gets its indentation: when only spaces and
// tabs follow the last line break of the output, they are replaced by one
// step per level. Tags in the middle of a line stay where they are.
void Reindent(wxString& out, int level)
{
    if (!IsLineBlank(out))
        return;
    const wxChar* data = out.wx_str();
    size_t end = out.length();
    while (end > 0 && (data[end - 1] == ' ' || data[end - 1] == '\t'))
        --end;
    out.Truncate(end);
    AppendIndent(out, level);
}

bool IsWhiteSpaceOnly(const wxString& text)
{
    for (wxChar c : text)
    {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            return false;
    }
    return true;
}

// The value in quotes such that no character of it can end the attribute:
// double quotes normally, single quotes when the value holds a double quote
// (which keeps inline scripts such as onclick='alert("x")' exactly), and
// double quotes with every double quote written as &quot; when it holds both
// kinds. Server code ("<?") runs before the browser reads the page and is
// written unchanged, as the escaping helpers leave it.
void AppendQuotedValue(wxString& out, const wxString& value)
{
    const bool hasDouble = value.find('"') != wxString::npos;
    if (!hasDouble)
    {
        out << '"' << value << '"';
        return;
    }
    const bool hasSingle = value.find('\'') != wxString::npos;
    if (!hasSingle)
    {
        out << '\'' << value << '\'';
        return;
    }
    if (value.find(wxS("<?")) != wxString::npos)
    {
        out << '"' << value << '"';
        return;
    }
    wxString escaped = value;
    escaped.Replace(wxS("\""), wxS("&quot;"));
    out << '"' << escaped << '"';
}

void AppendAttributes(wxString& out, const CHtmlAttributeCollection& attributes)
{
    for (size_t i = 0; i < attributes.GetCount(); ++i)
    {
        out += ' ';
        attributes.Item(i)->AppendHtml(out);
    }
}

bool ParentIs(const CHtmlNode& node, std::wstring_view name)
{
    const CHtmlElement* parent = node.GetParent();
    return parent && HtmlStrippedNameIs(parent->GetName(), name);
}
} // namespace

bool IsLineBlank(const wxString& text)
{
    const wxChar* data = text.wx_str();
    for (size_t i = text.length(); i > 0; --i)
    {
        const wxChar c = data[i - 1];
        if (c == '\n' || c == '\r')
            return true;
        if (c != ' ' && c != '\t')
            return false;
    }
    return true;
}

wxString CHtmlAttribute::ToHtml() const
{
    wxString html;
    AppendHtml(html);
    return html;
}

void CHtmlAttribute::AppendHtml(wxString& out) const
{
    // Inline PHP stored as an attribute name.
    if (m_name.Contains(wxS("<?php")))
    {
        out += m_name;
        return;
    }
    if (m_value.empty())
    {
        if (InList(View(m_name), BooleanAttributes))
            out += m_name;
        else if (m_name != wxS("style"))
            out << m_name << wxS("=\"\"");
        return;
    }
    out << m_name << '=';
    AppendQuotedValue(out, m_value);
}

// ---------------------------------------------------------------------------
// Formatted writer

namespace
{
struct FormatState
{
    int level = 0;
    bool reindent = false;
    bool lowered = false;
    bool writeEnd = false;
};

// The tag name the formatted writer uses: "SCRIPT" and "STYLE" as they
// are, every other name in lower case.
void AppendFormattedTagName(wxString& out, const wxString& name, std::wstring& lower)
{
    if (name == wxS("SCRIPT") || name == wxS("STYLE"))
        out += name;
    else
    {
        HtmlLowerNameInto(name, lower);
        Append(out, lower);
    }
}
} // namespace

void CHtmlElement::WriteFormatted(wxString& out, int& level)
{
    std::wstring name; // lower-case name of the element at hand
    auto enter = [&](CHtmlElement* element, const FormatState*, FormatState& state)
    {
        HtmlLowerNameInto(element->m_name, name);
        state.reindent = !InList(name, KeptElements);
        // Scripts in the head are written one level up and where they are.
        if (name == L"script" && ParentIs(*element, L"head"))
        {
            --level;
            state.reindent = false;
            state.lowered = true;
        }
        if (state.reindent)
            Reindent(out, level);
        const bool hasChildren = !element->m_children.IsEmpty();
        state.writeEnd = hasChildren || (!element->m_selfClosing && InList(name, ClosedWhenEmptyFormatted));
        const bool sameLevel = name == L"body" || name == L"html";
        out += '<';
        CHtmlAttributeCollection& attributes = element->m_attributes;
        for (size_t i = 0; i < attributes.GetCount(); ++i)
        {
            CHtmlAttribute* attribute = attributes.Item(i);
            if (HtmlNameIs(attribute->GetName(), L"style") && attribute->GetValueRef().Contains(wxS(": ")))
            {
                wxString value = attribute->GetValue();
                value.Replace(wxS(": "), wxS(":"));
                attribute->SetValue(value);
            }
        }
        AppendFormattedTagName(out, element->m_name, name);
        AppendAttributes(out, attributes);
        if (!hasChildren && element->m_selfClosing)
            out += '/';
        out += '>';
        state.level = level;
        if (!sameLevel)
            ++level;
    };
    auto leaf = [&](CHtmlNode* node, const FormatState&) { node->WriteFormatted(out, level); };
    auto leave = [&](CHtmlElement* element, FormatState& state)
    {
        level = state.level;
        if (state.writeEnd)
        {
            if (state.reindent)
                Reindent(out, level);
            out += wxS("</");
            AppendFormattedTagName(out, element->m_name, name);
            out += '>';
        }
        if (state.lowered)
            ++level;
    };
    WalkHtmlElement<FormatState>(this, enter, leaf, leave);
}

void CHtmlParser::CHtmlElementClose::WriteFormatted(wxString& out, int& level)
{
    const wxString name = HtmlLowerName(m_text);
    if (!InList(View(name), KeptEndTags))
        Reindent(out, level);
    out << wxS("</") << name << '>';
}

void CHtmlParser::CHtmlText::WriteFormatted(wxString& out, int& level)
{
    // Compact output drops the white space between tags, except inside links
    // and font elements, where it is visible.
    if (level < 0 && IsWhiteSpaceOnly(m_text) && !ParentIs(*this, L"a") && !ParentIs(*this, L"font"))
        return;
    out += m_text;
}

void CHtmlParser::CHtmlScript::WriteFormatted(wxString& out, int& level)
{
    if (level < 0)
    {
        out += m_text;
        return;
    }
    // Each non-empty line on a line of its own, indented one step less than
    // the level (lines keep their own leading white space).
    size_t start = 0;
    while (start <= m_text.length())
    {
        size_t end = m_text.find('\n', start);
        if (end == wxString::npos)
            end = m_text.length();
        if (end > start)
        {
            if (level > 1)
                AppendIndent(out, level - 1);
            out.append(m_text, start, end - start);
            out += '\n';
        }
        start = end + 1;
    }
}

void CHtmlParser::CHtmlStyleSheet::WriteFormatted(wxString& out, int&)
{
    out += m_text;
}

void CHtmlParser::CHtmlPHP::WriteFormatted(wxString& out, int&)
{
    out += m_text;
}

void CHtmlParser::CHtmlComment::WriteFormatted(wxString& out, int&)
{
    out << wxS("<!--") << m_text << wxS("-->");
}

void CHtmlParser::CSgmlComment::WriteFormatted(wxString& out, int&)
{
    out << wxS("<!") << m_text << '>';
}

void CHtmlParser::CHtmlASP::WriteFormatted(wxString& out, int&)
{
    out << wxS("<%") << m_text << wxS("%>");
}

void CHtmlNodeCollection::WriteFormatted(wxString& out, int& level)
{
    ++level;
    for (CHtmlNode* node : m_nodes)
        node->WriteFormatted(out, level);
    --level;
}

// ---------------------------------------------------------------------------
// Plain writer

namespace
{
struct PlainState
{
    bool open = false;
};

// The tag name the plain writer uses: lower case, with font, b and i
// replaced by span, strong and em.
std::wstring_view PlainTagName(const wxString& name, std::wstring& lower)
{
    HtmlLowerNameInto(name, lower);
    if (lower == L"font")
        return L"span";
    if (lower == L"b")
        return L"strong";
    if (lower == L"i")
        return L"em";
    return lower;
}

// <font color face> becomes a span whose style carries the colour and the
// font family; the other attributes keep their order.
void ConvertFontAttributes(CHtmlAttributeCollection& attributes)
{
    wxString collected;
    std::vector<CHtmlAttribute*> kept;
    for (size_t i = 0; i < attributes.GetCount(); ++i)
    {
        CHtmlAttribute* attribute = attributes.Item(i);
        if (HtmlNameIs(attribute->GetName(), L"color"))
        {
            collected << wxS("color:") << attribute->GetValueRef() << ';';
            delete attribute;
        }
        else if (HtmlNameIs(attribute->GetName(), L"face"))
        {
            collected << wxS("font-family:") << QuoteIfNeeded(attribute->GetValueRef(), true) << ';';
            delete attribute;
        }
        else
            kept.push_back(attribute);
    }
    bool hasStyle = false;
    for (CHtmlAttribute* attribute : kept)
    {
        if (!HtmlNameIs(attribute->GetName(), L"style"))
            continue;
        hasStyle = true;
        wxString value = collected + attribute->GetValueRef() + wxS(";");
        value.Replace(wxS(";;"), wxS(";"));
        attribute->SetValue(value);
    }
    if (!hasStyle && !collected.empty())
        kept.push_back(new CHtmlAttribute(wxS("style"), collected));
    while (attributes.GetCount() > 0)
        attributes.RemoveAt(attributes.GetCount() - 1);
    for (CHtmlAttribute* attribute : kept)
        attributes.Add(attribute);
}
} // namespace

void CHtmlElement::WriteHtml(wxString& out)
{
    std::wstring lower; // scratch for the lower-case name
    auto enter = [&](CHtmlElement* element, const PlainState*, PlainState& state)
    {
        const std::wstring_view name = PlainTagName(element->m_name, lower);
        if (lower == L"font")
            ConvertFontAttributes(element->m_attributes);
        else if (lower == L"html")
            element->m_attributes.Add(new CHtmlAttribute(wxS("xmlns"), XhtmlNamespace));
        out += '<';
        Append(out, name);
        AppendAttributes(out, element->m_attributes);
        if (element->m_children.IsEmpty())
        {
            if (InList(name, ClosedWhenEmptyPlain))
            {
                out += wxS("></");
                Append(out, name);
                out += '>';
            }
            else
                out += wxS("/>");
            return;
        }
        out += '>';
        state.open = true;
    };
    auto leaf = [&](CHtmlNode* node, const PlainState&) { node->WriteHtml(out); };
    auto leave = [&](CHtmlElement* element, PlainState& state)
    {
        if (!state.open)
            return;
        out += wxS("</");
        Append(out, PlainTagName(element->m_name, lower));
        out += '>';
    };
    WalkHtmlElement<PlainState>(this, enter, leaf, leave);
}

void CHtmlParser::CHtmlElementClose::WriteHtml(wxString& out)
{
    out << wxS("</") << HtmlLowerName(m_text) << '>';
}

void CHtmlParser::CHtmlText::WriteHtml(wxString& out)
{
    out += m_text;
}

void CHtmlParser::CHtmlScript::WriteHtml(wxString& out)
{
    out += m_text;
}

void CHtmlParser::CHtmlStyleSheet::WriteHtml(wxString& out)
{
    out += m_text;
}

void CHtmlParser::CHtmlPHP::WriteHtml(wxString& out)
{
    out += m_text;
}

void CHtmlParser::CHtmlComment::WriteHtml(wxString& out)
{
    out << wxS("<!--") << m_text << wxS("-->");
}

void CHtmlParser::CSgmlComment::WriteHtml(wxString& out)
{
    out << wxS("<!") << m_text << '>';
}

void CHtmlParser::CHtmlASP::WriteHtml(wxString& out)
{
    out << wxS("<%") << m_text << wxS("%>");
}

void CHtmlNodeCollection::WriteHtml(wxString& out)
{
    for (CHtmlNode* node : m_nodes)
        node->WriteHtml(out);
}
