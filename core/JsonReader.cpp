#include "core/JsonReader.h"

#include "core/XmlDocument.h"
#include "core/XmlFile.h"

#include <wx/convauto.h>
#include <wx/file.h>

namespace
{
bool IsHexDigit(wxChar c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool EndsPrimitive(wxChar c)
{
    return c == '\t' || c == '\n' || c == '\r' || c == ' ' || c == ',' || c == ']' || c == '}';
}

// Reads a string whose opening quote is at `quote`. Sets `close` to the
// closing quote and returns JSON_OK, or returns the error.
int ReadString(const wxString& text, size_t quote, size_t& close)
{
    const size_t length = text.length();
    for (size_t i = quote + 1; i < length; ++i)
    {
        const wxChar c = text[i];
        if (c == '"')
        {
            close = i;
            return JSON_OK;
        }
        if (c != '\\' || i + 1 >= length)
            continue;
        ++i;
        switch (static_cast<wxUint32>(text[i].GetValue()))
        {
        case '"':
        case '/':
        case '\\':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
            break;
        case 'u':
            // Four hexadecimal digits, unless the text or a NUL ends them.
            for (int digit = 0; digit < 4 && i + 1 < length && text[i + 1] != '\0'; ++digit)
            {
                if (!IsHexDigit(text[i + 1]))
                    return JSON_INVALID;
                ++i;
            }
            break;
        default:
            return JSON_INVALID;
        }
    }
    return JSON_INCOMPLETE; // no closing quote
}

wxString TokenText(const wxString& text, const CJsonToken& token)
{
    return text.substr(static_cast<size_t>(token.m_start), static_cast<size_t>(token.m_end - token.m_start));
}
} // namespace

int TokenizeJson(const wxString& text, std::vector<CJsonToken>& tokens)
{
    tokens.clear();
    std::vector<int> open; // containers that have started and not ended, innermost last
    std::vector<int> top;  // for each token, the outermost token of its parent chain
    int parent = -1;
    bool comment = false;

    auto make = [&](int kind, size_t start, long end)
    {
        if (tokens.size() == tokens.capacity())
            tokens.reserve(tokens.size() + std::max<size_t>(16, tokens.size()));
        const int index = static_cast<int>(tokens.size());
        tokens.emplace_back(kind, static_cast<long>(start), end, parent);
        if (parent >= 0)
            ++tokens[parent].m_size;
        top.push_back(parent >= 0 ? top[parent] : index);
        return index;
    };

    const size_t length = text.length();
    for (size_t i = 0; i < length; ++i)
    {
        const wxChar c = text[i];
        if (comment)
        {
            if (c == '\r' || c == '\n')
                comment = false;
            continue;
        }
        switch (static_cast<wxUint32>(c))
        {
        case '\t':
        case '\n':
        case '\r':
        case ' ':
            break;
        case '/':
            comment = true;
            break;
        case '{':
        case '[':
            parent = make(c == '{' ? CJsonToken::Object : CJsonToken::Array, i, -1);
            open.push_back(parent);
            break;
        case '}':
        case ']':
        {
            if (tokens.empty())
                return JSON_INVALID;
            const int kind = c == '}' ? CJsonToken::Object : CJsonToken::Array;
            // The innermost open container is the first open token on the
            // parent chain of the last token.
            if (!open.empty())
            {
                CJsonToken& container = tokens[open.back()];
                if (container.m_kind != kind)
                    return JSON_INVALID;
                container.m_end = static_cast<long>(i) + 1;
                parent = container.m_parent;
                open.pop_back();
            }
            else
            {
                // Nothing open: a stray bracket is ignored when it matches the
                // outermost token and a value is still being placed.
                if (tokens[top.back()].m_kind != kind || parent == -1)
                    return JSON_INVALID;
            }
            break;
        }
        case '"':
        {
            size_t close = 0;
            const int result = ReadString(text, i, close);
            if (result != JSON_OK)
                return result;
            make(CJsonToken::String, i + 1, static_cast<long>(close));
            i = close;
            break;
        }
        case ':':
            parent = tokens.empty() ? -1 : static_cast<int>(tokens.size()) - 1;
            break;
        case ',':
            if (parent >= 0 &&
                (tokens[parent].m_kind == CJsonToken::String || tokens[parent].m_kind == CJsonToken::Primitive))
                parent = tokens[parent].m_parent;
            break;
        default:
        {
            size_t end = i;
            for (; end < length && !EndsPrimitive(text[end]); ++end)
            {
                const wxUint32 code = text[end].GetValue();
                if (code < 32 || code > 126)
                    return JSON_INVALID;
            }
            make(CJsonToken::Primitive, i, static_cast<long>(end));
            i = end - 1; // the character that ended it is read next
            break;
        }
        }
    }
    return open.empty() ? JSON_OK : JSON_INCOMPLETE;
}

void BuildJsonTree(const wxString& text, const std::vector<CJsonToken>& tokens, CXmlElement& root)
{
    // The tokens are taken in order, each into an element. A container
    // pushes a frame that creates one child per key or item and takes the
    // following tokens into it; an explicit stack keeps any depth safe.
    struct Frame
    {
        const CJsonToken* container;
        CXmlElement* element;
        int left;              // keys or items still to create
        CXmlElement* keyChild; // object: the child whose value comes next
        wxString itemName;     // array: the name of its items
    };

    auto newChild = [](CXmlElement* parent, const wxString& name)
    {
        CXmlElement* child = new CXmlElement;
        child->m_name = name;
        child->m_name.Trim(true).Trim(false);
        CXmlDocument::AppendChild(parent, child);
        return child;
    };

    std::vector<Frame> frames;
    size_t next = 0;
    CXmlElement* target = &root; // the element that takes the next token
    while (true)
    {
        if (target != nullptr)
        {
            if (next >= tokens.size())
                return; // nothing left to place
            const CJsonToken& token = tokens[next++];
            switch (token.m_kind)
            {
            case CJsonToken::Primitive:
                if (token.m_size == 0)
                    target->m_text = TokenText(text, token);
                break;
            case CJsonToken::String:
                if (token.m_size > 0)
                    target->m_name = TokenText(text, token);
                else
                    target->m_text = TokenText(text, token);
                break;
            case CJsonToken::Object:
                frames.push_back({&token, target, token.m_size, nullptr, wxString()});
                break;
            case CJsonToken::Array:
            {
                wxString name = wxS("unknown");
                if (token.m_parent >= 0 && tokens[token.m_parent].m_kind == CJsonToken::String)
                    name = TokenText(text, tokens[token.m_parent]);
                frames.push_back({&token, target, token.m_size, nullptr, name});
                break;
            }
            }
            target = nullptr;
        }

        if (frames.empty())
            return;
        Frame& frame = frames.back();
        if (frame.container->m_kind == CJsonToken::Object)
        {
            if (frame.keyChild != nullptr)
            {
                // The key went in; its value goes into the same child.
                target = frame.keyChild;
                frame.keyChild = nullptr;
            }
            else if (frame.left > 0)
            {
                --frame.left;
                frame.keyChild = newChild(frame.element, wxEmptyString);
                target = frame.keyChild;
            }
            else
            {
                frames.pop_back();
            }
        }
        else if (frame.left > 0)
        {
            --frame.left;
            target = newChild(frame.element, frame.itemName);
        }
        else
        {
            frames.pop_back();
        }
    }
}

int CXmlDocument::ParseJson(const wxString& text)
{
    Clear();
    std::vector<CJsonToken> tokens;
    const int result = TokenizeJson(text, tokens);
    if (result != JSON_OK)
        return result;
    BuildJsonTree(text, tokens, m_root);
    m_root.m_name = "JSON";
    return JSON_OK;
}

int CXmlDocument::LoadJson(const wxString& path)
{
    if (!wxFileExists(path))
        return JSON_INCOMPLETE;
    wxXmlFile file(path);
    if (!file.Open(wxConvAuto()))
        return JSON_INCOMPLETE;
    return ParseJson(file.GetText());
}
