#include "core/XmlDocument.h"

#include "core/TextHelpers.h"
#include "core/XmlFile.h"

#include <wx/convauto.h>
#include <wx/file.h>
#include <wx/html/htmlpars.h>
#include <wx/strconv.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
enum class TagKind
{
    Open,
    Close,
    Empty,
    LineBreak,
    Skip
};

struct Tag
{
    TagKind kind = TagKind::Open;
    wxString name;
    wxString attributes;
};

// Reads a tag buffer ("<", the characters of the tag, ">").
Tag ClassifyTag(const std::wstring& buffer)
{
    Tag tag;
    bool closing = false;
    bool empty = false;
    const size_t length = buffer.length();
    std::wstring content;
    content.reserve(length);
    for (size_t i = 0; i < length; ++i)
    {
        const wchar_t c = buffer[i];
        const bool afterOpen = i > 0 && buffer[i - 1] == '<';
        if (c == '<' || c == '>')
            continue;
        if ((c == '!' || c == '?') && afterOpen)
        {
            tag.kind = TagKind::Skip;
            return tag;
        }
        if (c == '/' && afterOpen)
        {
            closing = true;
            continue;
        }
        if (c == '/' && i + 1 < length && buffer[i + 1] == '>')
        {
            empty = true;
            continue;
        }
        content += c;
    }

    const size_t blank = content.find(L' ');
    if (blank == std::wstring::npos)
    {
        tag.name = content;
    }
    else
    {
        tag.name.assign(content.data(), blank);
        tag.attributes.assign(content.data() + blank + 1, content.length() - blank - 1);
        tag.attributes.Trim(true).Trim(false);
    }
    tag.name.Trim(true).Trim(false);

    if (closing)
        tag.kind = TagKind::Close;
    else if (empty)
        tag.kind = TagKind::Empty;
    else if (tag.name == wxS("br"))
        tag.kind = TagKind::LineBreak;
    else if (tag.name == wxS("meta"))
        tag.kind = TagKind::Empty;
    else
        tag.kind = TagKind::Open;
    return tag;
}

bool StartsWithAt(const wxString& text, size_t position, const wxChar* prefix)
{
    const size_t length = wxStrlen(prefix);
    return position + length <= text.length() && text.compare(position, length, prefix) == 0;
}

void TrimBoth(wxString& text)
{
    text.Trim(true).Trim(false);
}
} // namespace

CXmlDocument::CXmlDocument() : m_encoding("UTF-8"), m_current(&m_root) {}

CXmlDocument::~CXmlDocument() = default;

void CXmlDocument::Clear()
{
    m_root.DeleteChildren();
    m_root.m_name.clear();
    m_root.m_attributes.clear();
    m_root.m_attributeNames.clear();
    m_root.m_attributeValues.clear();
    m_root.m_text.clear();
    m_root.m_iterationIndex = -1;
    m_root.m_parent = nullptr;
    m_current = &m_root;
}

bool CXmlDocument::Parse(const wxString& text)
{
    Clear();
    m_source = text;

    const size_t length = text.length();
    const wchar_t* const chars = text.wc_str();
    std::wstring tag; // the tag being read, from its "<"
    std::wstring run; // text since the end of the last tag
    bool inTag = false;

    auto appendRun = [&]()
    {
        if (!run.empty())
            m_current->m_text.append(run.data(), run.size());
        run.clear();
    };

    for (size_t i = 0; i < length; ++i)
    {
        const wchar_t c = chars[i];
        if ((c == '\t' || c == '\n' || c == '\r') && (!m_preserveWhitespace || inTag))
            continue;

        if (c == '<')
        {
            if (StartsWithAt(text, i + 1, wxS("!--")))
            {
                appendRun();
                if (!m_preserveWhitespace)
                    TrimBoth(m_current->m_text);
                const size_t end = text.find(wxS("-->"), i + 4);
                if (end == wxString::npos)
                    return true;
                i = end + 2;
                inTag = false;
                tag.clear();
                continue;
            }
            if (StartsWithAt(text, i + 1, wxS("![CDATA[")))
            {
                appendRun();
                const size_t start = i + 9;
                const size_t end = text.find(wxS("]]>"), start);
                if (end == wxString::npos)
                {
                    m_current->m_text.append(text, start, wxString::npos);
                    return true;
                }
                m_current->m_text.append(text, start, end - start);
                i = end + 2;
                inTag = false;
                tag.clear();
                continue;
            }
            tag.assign(1, L'<');
            appendRun();
            inTag = true;
            if (!m_preserveWhitespace)
                TrimBoth(m_current->m_text);
            continue;
        }

        if (c == '>' && inTag)
        {
            tag += L'>';
            const Tag parsed = ClassifyTag(tag);
            tag.clear();
            if (parsed.kind == TagKind::Skip)
                continue; // what follows up to the next "<" is read as a tag

            if (parsed.kind == TagKind::LineBreak)
            {
                m_current->m_text += wxS("<br>");
            }
            else if (parsed.kind == TagKind::Open || parsed.kind == TagKind::Empty)
            {
                if (m_root.m_name.empty())
                {
                    m_root.m_name = parsed.name;
                    m_root.m_attributes = parsed.attributes;
                    m_root.ParseAttributes(parsed.attributes);
                }
                else
                {
                    CXmlElement* element = new CXmlElement;
                    element->m_name = parsed.name;
                    element->m_attributes = parsed.attributes;
                    element->ParseAttributes(parsed.attributes);
                    element->m_parent = m_current;
                    m_current->AddChild(element);
                    m_current = element;
                }
            }
            if ((parsed.kind == TagKind::Close || parsed.kind == TagKind::Empty) && m_current->m_parent)
                m_current = m_current->m_parent;

            inTag = false;
            run.clear();
            continue;
        }

        // Everything else, a ">" outside a tag included, belongs to the tag
        // or the text being read.
        if (inTag)
            tag += c;
        else
            run += c;
    }
    // A text run after the last tag is dropped.
    return true;
}

bool CXmlDocument::Load(const wxString& path)
{
    if (!wxFileExists(path))
        return false;
    wxXmlFile file(path);
    if (!file.Open(wxConvAuto()))
        return false;
    wxString text = RemoveChar(file.GetText(), '\n');
    text = RemoveChar(text, '\r');
    text = RemoveChar(text, '\t');
    Parse(text);
    return true;
}

wxString CXmlDocument::ToString()
{
    wxString out;
    out << "<?xml version=\"1.0\" encoding=\"" << m_encoding << "\"?>\r\n";

    struct Step
    {
        CXmlElement* element;
        size_t level;
        bool closing;
    };
    std::vector<Step> steps;
    steps.push_back({&m_root, 0, false});
    while (!steps.empty())
    {
        const Step step = steps.back();
        steps.pop_back();
        CXmlElement* element = step.element;

        if (step.closing)
        {
            if (element->m_text.empty())
                out.append(step.level, '\t');
            out << "</" << element->m_name << ">\r\n";
            continue;
        }

        wxString attributes;
        for (size_t i = 0; i < element->m_attributeNames.size(); ++i)
        {
            attributes << element->m_attributeNames[i] << "=\"";
            if (i < element->m_attributeValues.size())
                attributes << element->m_attributeValues[i];
            attributes << "\" ";
        }
        element->m_attributes = attributes;

        out.append(step.level, '\t');
        out << '<' << element->m_name;
        if (!attributes.empty())
            out << ' ' << attributes;

        if (element->m_shortEmptyForm && element->m_text.empty() && element->m_children.empty())
        {
            out << "/>\r\n";
            continue;
        }

        out << '>';
        if (!element->m_text.empty())
            out << element->m_text;
        else if (!element->m_children.empty())
            out << "\r\n";

        steps.push_back({element, step.level, true});
        for (auto it = element->m_children.rbegin(); it != element->m_children.rend(); ++it)
            steps.push_back({*it, step.level + 1, false});
    }
    return out;
}

bool CXmlDocument::Save(const wxString& path)
{
    const wxString text = ToString();
    wxCSConv conv(m_encoding);
    if (!conv.IsOk())
        return false;
    size_t length = 0;
    const wxCharBuffer bytes = conv.cWC2MB(text.wc_str(), text.length(), &length);
    if (bytes.data() == nullptr || length == wxCONV_FAILED)
        return false;

    wxFile file;
    if (!file.Create(path, true, wxS_DEFAULT))
        return false;
    const bool written = file.Write(bytes.data(), length) == length;
    return file.Close() && written;
}

CXmlElement* CXmlDocument::GetFirstChild(CXmlElement* element)
{
    if (element == nullptr || element->m_children.empty())
        return nullptr;
    element->m_iterationIndex = 0;
    return element->m_children.front();
}

CXmlElement* CXmlDocument::GetNextChild(CXmlElement* element)
{
    if (element == nullptr || element->m_iterationIndex < 0)
        return nullptr;
    const size_t count = element->m_children.size();
    if (static_cast<size_t>(element->m_iterationIndex) < count)
        ++element->m_iterationIndex;
    const size_t index = static_cast<size_t>(element->m_iterationIndex);
    return index < count ? element->m_children[index] : nullptr;
}

CXmlElement* CXmlDocument::FindChild(CXmlElement* element, const wxString& name)
{
    if (element == nullptr)
        return nullptr;
    for (size_t i = 0; i < element->m_children.size(); ++i)
    {
        if (element->m_children[i]->m_name == name)
        {
            element->m_iterationIndex = static_cast<int>(i);
            return element->m_children[i];
        }
    }
    element->m_iterationIndex = -1;
    return nullptr;
}

CXmlElement* CXmlDocument::AddElement(CXmlElement* parent, const wxString& name, const wxString& text,
                                      const wxString& attributes)
{
    if (parent == nullptr)
        return nullptr;
    CXmlElement* element = new CXmlElement;
    element->m_name = name;
    TrimBoth(element->m_name);
    if (!text.empty())
        element->m_text = EscapeText(text, false);
    if (!attributes.empty())
    {
        element->m_attributes = attributes;
        element->ParseAttributes(attributes);
    }
    AppendChild(parent, element);
    return element;
}

wxString CXmlDocument::GetChildText(CXmlElement* element, const wxString& name)
{
    return GetText(FindChild(element, name));
}

void CXmlDocument::SetChildText(CXmlElement* element, const wxString& name, const wxString& text,
                                const wxString& attributes)
{
    if (element == nullptr)
        return;
    CXmlElement* child = FindChild(element, name);
    if (child == nullptr)
    {
        AddElement(element, name, text, attributes);
        return;
    }
    child->m_text = EscapeText(text, false);
    if (!attributes.empty())
    {
        child->m_attributes = attributes;
        child->ParseAttributes(attributes);
    }
}

wxString CXmlDocument::GetText(const CXmlElement* element)
{
    return element == nullptr ? wxString() : DecodeEntities(element->m_text);
}

wxString CXmlDocument::DecodeEntities(const wxString& text)
{
    if (text.find('&') == wxString::npos)
        return text;
    // The toolkit's decoder repeats the text before a "&" that ends the
    // input, so such a final "&" is kept out of its way.
    const bool finalAmpersand = text.Last() == '&';
    wxHtmlEntitiesParser parser;
    wxString decoded = parser.Parse(finalAmpersand ? text.substr(0, text.length() - 1) : text);
    if (finalAmpersand)
        decoded += '&';
    // References to surrogates or to numbers beyond Unicode would leave text
    // that no encoding can hold; they stand for the replacement character.
    for (wxString::iterator it = decoded.begin(); it != decoded.end(); ++it)
    {
        const wxUint32 code = (*it).GetValue();
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            *it = wxUniChar(0xFFFD);
    }
    return decoded;
}

wxString CXmlDocument::EscapeText(const wxString& text, bool escapeQuotes)
{
    wxString out;
    out.reserve(text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        const wxUniChar c = *it;
        const wxUint32 code = c.GetValue();
        if (code == 0)
            break;
        switch (code)
        {
        case '&':
            out << "&amp;";
            break;
        case '<':
            out << "&lt;";
            break;
        case '>':
            out << "&gt;";
            break;
        case '"':
            out << (escapeQuotes ? "&quot;" : "\"");
            break;
        case '\'':
            out << (escapeQuotes ? "&apos;" : "'");
            break;
        default:
            if (code >= 128)
            {
                char digits[16];
                const int written = snprintf(digits, sizeof(digits), "&#%lu;", static_cast<unsigned long>(code));
                out.append(digits, static_cast<size_t>(written));
            }
            else
            {
                out << c;
            }
            break;
        }
    }
    return out;
}

void CXmlDocument::DetachChild(CXmlElement* parent, CXmlElement* child)
{
    if (parent == nullptr || child == nullptr)
        return;
    auto& children = parent->m_children;
    for (auto it = children.begin(); it != children.end(); ++it)
    {
        if (*it == child)
        {
            children.erase(it);
            child->m_parent = nullptr;
            return;
        }
    }
}

void CXmlDocument::AppendChild(CXmlElement* parent, CXmlElement* child)
{
    if (parent == nullptr || child == nullptr || parent == child)
        return;
    parent->AddChild(child);
    child->m_parent = parent;
}

bool CXmlDocument::DeleteElement(CXmlElement* element, CXmlElement* start)
{
    if (element == nullptr)
        return false;
    // Depth first with an explicit stack: each entry is an element and the
    // index of its next child to look at.
    std::vector<std::pair<CXmlElement*, size_t>> stack;
    stack.emplace_back(start != nullptr ? start : &m_root, 0);
    while (!stack.empty())
    {
        CXmlElement* parent = stack.back().first;
        const size_t index = stack.back().second;
        if (index >= parent->m_children.size())
        {
            stack.pop_back();
            continue;
        }
        stack.back().second = index + 1;
        CXmlElement* child = parent->m_children[index];
        if (child == element)
        {
            parent->m_children.erase(parent->m_children.begin() + static_cast<std::ptrdiff_t>(index));
            if (m_current == child)
                m_current = &m_root;
            delete child;
            return true;
        }
        stack.emplace_back(child, 0);
    }
    return false;
}
