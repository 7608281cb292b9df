#include "core/XmlElement.h"

#include "core/XmlDocument.h"

#include <wx/hashmap.h>

#include <unordered_map>

namespace
{
wxString Trimmed(const wxString& text)
{
    wxString result(text);
    result.Trim(true).Trim(false);
    return result;
}

// Looks attribute names up by exact comparison; switches to a hash index once
// an element holds many attributes, so that reading stays linear.
class AttributeIndex
{
public:
    explicit AttributeIndex(const wxArrayString& names) : m_names(names) {}

    int Find(const wxString& name)
    {
        if (!m_indexed && m_names.size() > Threshold)
        {
            for (size_t i = 0; i < m_names.size(); ++i)
                m_index.emplace(m_names[i], i);
            m_indexed = true;
        }
        if (m_indexed)
        {
            auto it = m_index.find(name);
            return it == m_index.end() ? wxNOT_FOUND : static_cast<int>(it->second);
        }
        for (size_t i = 0; i < m_names.size(); ++i)
            if (m_names[i] == name)
                return static_cast<int>(i);
        return wxNOT_FOUND;
    }

    void Added(const wxString& name, size_t position)
    {
        if (m_indexed)
            m_index.emplace(name, position);
    }

private:
    static constexpr size_t Threshold = 16;
    const wxArrayString& m_names;
    bool m_indexed = false;
    std::unordered_map<wxString, size_t, wxStringHash, wxStringEqual> m_index;
};
} // namespace

CXmlElement::~CXmlElement()
{
    DeleteChildren();
}

void CXmlElement::SetText(const wxString& text)
{
    m_text = CXmlDocument::EscapeText(text, false);
}

void CXmlElement::AddChild(CXmlElement* child)
{
    if (m_children.size() == m_children.capacity())
        m_children.reserve(m_children.size() + std::max<size_t>(16, m_children.size()));
    m_children.push_back(child);
}

void CXmlElement::DeleteChildren()
{
    // Children are taken over into a work list before each element is
    // deleted, so a deep tree never recurses.
    std::vector<CXmlElement*> pending;
    pending.swap(m_children);
    while (!pending.empty())
    {
        CXmlElement* element = pending.back();
        pending.pop_back();
        pending.insert(pending.end(), element->m_children.begin(), element->m_children.end());
        element->m_children.clear();
        delete element;
    }
}

void CXmlElement::ParseAttributes(const wxString& attributes)
{
    AttributeIndex index(m_attributeNames);
    auto store = [&](const wxString& name, const wxString& value)
    {
        const int existing = index.Find(name);
        if (existing != wxNOT_FOUND)
        {
            m_attributeValues[existing] = value;
        }
        else
        {
            m_attributeNames.Add(name);
            m_attributeValues.Add(value);
            index.Added(name, m_attributeNames.size() - 1);
        }
    };

    const size_t length = attributes.length();
    size_t position = 0;
    while (position < length)
    {
        const size_t equals = attributes.find('=', position);
        if (equals == wxString::npos)
            return;
        const wxString name = Trimmed(attributes.substr(position, equals - position));

        size_t first = equals + 1;
        while (first < length && wxIsspace(attributes[first]))
            ++first;

        // A value in single quotes runs to the next single quote. Anything
        // else looks for a value in double quotes: what lies between the "="
        // and the first double quote is skipped.
        wxChar quote = '"';
        size_t open;
        if (first < length && attributes[first] == '\'')
        {
            quote = '\'';
            open = first;
        }
        else
        {
            open = attributes.find('"', equals + 1);
        }
        if (open == wxString::npos)
        {
            store(name, wxEmptyString);
            return;
        }
        const size_t close = attributes.find(quote, open + 1);
        if (close == wxString::npos)
        {
            store(name, attributes.substr(open + 1));
            return;
        }
        store(name, attributes.substr(open + 1, close - open - 1));
        position = close + 1;
    }
}
