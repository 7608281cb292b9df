// Reading the node tree: the plain text of a page or of the elements of one
// tag, and the conversion of pixel geometry into percentages.
#include "core/HtmlParser.h"

#include "core/HtmlNameCase.h"
#include "core/HtmlTreeWalk.h"
#include "core/TextHelpers.h"

#include <climits>
#include <cmath>

using CHtmlNode = CHtmlParser::CHtmlNode;
using CHtmlElement = CHtmlParser::CHtmlElement;
using CHtmlNodeCollection = CHtmlParser::CHtmlNodeCollection;
using CHtmlAttribute = CHtmlParser::CHtmlAttribute;

namespace
{
const wxString AllText = wxS("*");

struct NoState
{
};

// The tag that the nodes of an element receive: "*" inside an element of
// the searched name, else the searched name.
struct TagState
{
    const wxString* tag = nullptr;
};

const wxString* TagForChild(const CHtmlElement& child, const wxString& tag)
{
    return HtmlStrippedNameIs(child.GetName(), std::wstring_view(tag.wx_str(), tag.length())) ? &AllText : &tag;
}
} // namespace

void CHtmlParser::CHtmlText::GetText(wxString& out) const
{
    out += m_text;
}

void CHtmlParser::CHtmlText::GetTextOfTag(wxString& out, const wxString& tag) const
{
    if (tag == AllText)
        out += m_text;
}

void CHtmlElement::GetText(wxString& out) const
{
    // The walk only reads the tree.
    WalkHtmlElement<NoState>(
        const_cast<CHtmlElement*>(this), [](CHtmlElement*, const NoState*, NoState&) {},
        [&](CHtmlNode* node, const NoState&) { node->GetText(out); }, [](CHtmlElement*, NoState&) {});
}

void CHtmlElement::GetTextOfTag(wxString& out, const wxString& tag) const
{
    WalkHtmlElement<TagState>(
        const_cast<CHtmlElement*>(this),
        [&](CHtmlElement* element, const TagState* parent, TagState& state)
        { state.tag = parent ? TagForChild(*element, *parent->tag) : &tag; },
        [&](CHtmlNode* node, const TagState& state) { node->GetTextOfTag(out, *state.tag); },
        [](CHtmlElement*, TagState&) {});
}

void CHtmlNodeCollection::GetText(wxString& out) const
{
    for (const CHtmlNode* node : m_nodes)
        node->GetText(out);
}

void CHtmlNodeCollection::GetTextOfTag(wxString& out, const wxString& tag) const
{
    for (const CHtmlNode* node : m_nodes)
    {
        if (node->GetType() == CHtmlNode::TypeElement)
            node->GetTextOfTag(out, *TagForChild(*static_cast<const CHtmlElement*>(node), tag));
        else
            node->GetTextOfTag(out, tag);
    }
}

// ---------------------------------------------------------------------------
// Pixel geometry to percentages

namespace
{
// The number at the start of the text as the C library's atoi reads it
// (leading white space, an optional sign, digits; 0 when there is no
// number), held to the range of int instead of overflowing.
int LeadingInt(const wxString& text)
{
    const wxChar* p = text.wx_str();
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r')
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    long long value = 0;
    while (*p >= '0' && *p <= '9')
    {
        if (value <= INT_MAX)
            value = value * 10 + (*p - '0');
        ++p;
    }
    if (negative)
        value = -value;
    return int(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, value)));
}

// value x 100 / size truncated toward zero, as text; 100 when the size is 0.
wxString Percent(int value, int size)
{
    if (size == 0)
        return IntToString(100);
    const double percent = std::trunc(double(value) * 100.0 / double(size));
    if (percent >= double(INT_MAX))
        return IntToString(INT_MAX);
    if (percent <= double(INT_MIN))
        return IntToString(INT_MIN);
    return IntToString(int(percent));
}

wxString WithoutPx(wxString text)
{
    text.Replace(wxS("px"), wxEmptyString);
    return text;
}

wxString ScaleStyle(const wxString& style, int width, int height)
{
    static const wchar_t* const Keys[] = {L"left:", L"top:", L"width:", L"height:"};
    wxArrayString items;
    SplitString(style, wxS(";"), items);
    wxString scaled;
    for (const wxString& item : items)
    {
        const wchar_t* key = nullptr;
        for (const wchar_t* candidate : Keys)
        {
            if (item.Contains(candidate))
            {
                key = candidate;
                break;
            }
        }
        if (!key)
        {
            scaled << item << ';';
            continue;
        }
        wxString number = item;
        number.Replace(key, wxEmptyString);
        number.Replace(wxS(" "), wxEmptyString);
        number.Replace(wxS("px"), wxEmptyString);
        const bool horizontal = key[0] == 'l' || key[0] == 'w';
        scaled << key << Percent(LeadingInt(number), horizontal ? width : height) << wxS("%;");
    }
    return scaled;
}

void ScaleAttributes(CHtmlElement& element, int width, int height)
{
    CHtmlParser::CHtmlAttributeCollection& attributes = element.GetAttributes();
    for (size_t i = 0; i < attributes.GetCount(); ++i)
    {
        CHtmlAttribute* attribute = attributes.Item(i);
        const wxString& name = attribute->GetName();
        if (HtmlNameIs(name, L"style"))
            attribute->SetValue(ScaleStyle(attribute->GetValueRef(), width, height));
        else if (HtmlNameIs(name, L"width"))
            attribute->SetValue(Percent(LeadingInt(WithoutPx(attribute->GetValueRef())), width) + wxS("%"));
        else if (HtmlNameIs(name, L"height"))
            attribute->SetValue(Percent(LeadingInt(WithoutPx(attribute->GetValueRef())), height) + wxS("%"));
    }
}
} // namespace

void CHtmlElement::ScaleSize(int width, int height)
{
    // The element's own geometry against the size; every converted value of
    // its descendants against 0, which makes it 100%.
    WalkHtmlElement<NoState>(
        this,
        [&](CHtmlElement* element, const NoState* parent, NoState&)
        {
            if (parent)
                ScaleAttributes(*element, 0, 0);
            else
                ScaleAttributes(*element, width, height);
        },
        [](CHtmlNode* node, const NoState&) { node->ScaleSize(0, 0); }, [](CHtmlElement*, NoState&) {});
}

void CHtmlNodeCollection::ScaleSize(int width, int height)
{
    for (CHtmlNode* node : m_nodes)
        node->ScaleSize(width, height);
}
