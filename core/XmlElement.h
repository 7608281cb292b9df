// One element of a CXmlDocument tree. The fields are public: loaders read the
// name, the attribute lists and the children directly, and builders set the
// root's name and attributes themselves.
#pragma once

#include <wx/arrstr.h>
#include <wx/object.h>
#include <wx/string.h>

#include <vector>

class CXmlElement : public wxObject
{
public:
    CXmlElement() = default;
    // Deletes the whole subtree (without recursion, so that any depth is safe).
    ~CXmlElement() override;

    CXmlElement(const CXmlElement&) = delete;
    CXmlElement& operator=(const CXmlElement&) = delete;

    // Stores the text escaped (CXmlDocument::EscapeText without quote
    // escaping).
    void SetText(const wxString& text);

    // Reads name="value" pairs from an attribute text into the attribute
    // lists: a name already present gets the new value, a new name is
    // appended. Values are kept as written between their quotes.
    void ParseAttributes(const wxString& attributes);

    // Appends a child, which the element then owns.
    void AddChild(CXmlElement* child);
    // Deletes every child with its subtree.
    void DeleteChildren();

    // The element name.
    wxString m_name;
    // The raw attribute part of the tag as parsed or given; rebuilt from the
    // two lists when the element is written.
    wxString m_attributes;
    // When set, an element without text and children is written as "<x/>".
    bool m_shortEmptyForm = false;
    // Owned children in document order.
    std::vector<CXmlElement*> m_children;
    // Attribute names in order of first appearance, values at the same index.
    wxArrayString m_attributeNames;
    wxArrayString m_attributeValues;
    // The enclosing element; not owned, empty for the root and for detached
    // elements.
    CXmlElement* m_parent = nullptr;
    // Position of the child last returned by the child iteration of
    // CXmlDocument; -1 when no iteration is running.
    int m_iterationIndex = 0;
    // The character content, held escaped (entities not decoded).
    wxString m_text;
};
