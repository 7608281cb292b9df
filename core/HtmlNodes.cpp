// The node tree of the HTML parser: ownership, accessors and lookups.
#include "core/HtmlParser.h"

#include "core/HtmlNameCase.h"

using CHtmlNode = CHtmlParser::CHtmlNode;
using CHtmlElement = CHtmlParser::CHtmlElement;
using CHtmlNodeCollection = CHtmlParser::CHtmlNodeCollection;
using CHtmlAttribute = CHtmlParser::CHtmlAttribute;
using CHtmlAttributeCollection = CHtmlParser::CHtmlAttributeCollection;

CHtmlNodeCollection::~CHtmlNodeCollection()
{
    // Deletes the whole subtree without recursion: the children of an element
    // are taken out before the element is deleted, so every element deletes an
    // empty collection, however deep the page is nested.
    std::vector<CHtmlNode*> pending;
    pending.swap(m_nodes);
    while (!pending.empty())
    {
        CHtmlNode* node = pending.back();
        pending.pop_back();
        if (node->GetType() == CHtmlNode::TypeElement)
        {
            std::vector<CHtmlNode*>& children = static_cast<CHtmlElement*>(node)->GetChildren().m_nodes;
            pending.insert(pending.end(), children.begin(), children.end());
            children.clear();
        }
        delete node;
    }
}

void CHtmlNodeCollection::Add(CHtmlNode* node)
{
    node->m_parent = m_owner;
    m_nodes.push_back(node);
}

CHtmlElement* CHtmlNodeCollection::FindElement(const wxString& name) const
{
    for (CHtmlNode* node : m_nodes)
    {
        if (node->GetType() != CHtmlNode::TypeElement)
            continue;
        CHtmlElement* element = static_cast<CHtmlElement*>(node);
        if (HtmlSameName(element->GetTagName(), name))
            return element;
        const CHtmlNodeCollection& children = element->GetChildren();
        for (size_t i = 0; i < children.GetCount(); ++i)
        {
            const CHtmlNode* child = children.Item(i);
            if (child->GetType() == CHtmlNode::TypeElement &&
                HtmlSameName(static_cast<const CHtmlElement*>(child)->GetTagName(), name))
                return element;
        }
    }
    return nullptr;
}

CHtmlAttribute* CHtmlAttributeCollection::FindAttribute(const wxString& name) const
{
    for (CHtmlAttribute* attribute : m_items)
    {
        if (HtmlSameName(attribute->GetName(), name))
            return attribute;
    }
    return nullptr;
}

CHtmlElement::CHtmlElement(const wxString& name) : m_name(name), m_children(this) {}

CHtmlElement::~CHtmlElement()
{
    for (size_t i = 0; i < m_attributes.GetCount(); ++i)
        delete m_attributes.Item(i);
}

wxString CHtmlElement::GetTagName() const
{
    return HtmlStripLineBreaks(m_name);
}

wxString CHtmlElement::GetAttributeValue(const wxString& name) const
{
    const CHtmlAttribute* attribute = m_attributes.FindAttribute(name);
    return attribute ? attribute->GetValue() : wxString();
}
