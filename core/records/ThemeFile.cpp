#include "core/records/ThemeFile.h"

#include "core/XmlDocument.h"

#include <climits>

namespace
{
// The state that an item's "name" stands for (compared exactly), -1 for none.
int StateOfItem(const wxString& name)
{
    static const char* const kNames[] = {"header", "content", "default-state", "hover-state", "active-state"};
    for (int state = 0; state < 5; ++state)
        if (name == kNames[state])
            return state;
    return -1;
}

// The value of the first attribute of that name (exact when caseSensitive);
// false when the element has none.
bool FindAttribute(const CXmlElement& element, const wxString& name, wxString& value, bool caseSensitive = true)
{
    const int index = element.m_attributeNames.Index(name, caseSensitive);
    if (index == wxNOT_FOUND || size_t(index) >= element.m_attributeValues.GetCount())
        return false;
    value = element.m_attributeValues[size_t(index)];
    return true;
}

wxString Attribute(const CXmlElement& element, const wxString& name)
{
    wxString value;
    FindAttribute(element, name, value);
    return value;
}

// The integer at the start of the text, as the C library's atoi reads it
// (leading blanks, an optional sign, then digits); 0 without digits. Values
// beyond the int range are clamped.
int LeadingInt(const wxString& text)
{
    wxString::const_iterator it = text.begin();
    const wxString::const_iterator end = text.end();
    while (it != end && (*it == ' ' || *it == '\t' || *it == '\n' || *it == '\r' || *it == '\f' || *it == '\v'))
        ++it;
    bool negative = false;
    if (it != end && (*it == '+' || *it == '-'))
    {
        negative = *it == '-';
        ++it;
    }
    long long value = 0;
    for (; it != end && *it >= '0' && *it <= '9'; ++it)
    {
        if (value <= static_cast<long long>(INT_MAX) + 1)
            value = value * 10 + (*it - '0');
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return int(value);
}

// Empty or unreadable colour text gives the null colour.
wxColour ParseColour(const wxString& text)
{
    wxColour colour;
    if (!text.empty() && !colour.Set(text))
        colour = wxColour();
    return colour;
}

void ReadItem(CTheme& theme, int state, const CXmlElement& item)
{
    theme.m_backgroundMode[state] = LeadingInt(Attribute(item, "background-mode"));
    theme.m_backgroundColor[state] = ParseColour(Attribute(item, "background-color"));
    theme.m_backgroundImage[state] = Attribute(item, "background-image");
    theme.m_gradientColor[state] = ParseColour(Attribute(item, "gradient-color"));
    theme.m_gradientStyle[state] = LeadingInt(Attribute(item, "gradient-style"));
    theme.m_gradientName[state] = Attribute(item, "gradient-theme");
    theme.m_patternStyle[state] = LeadingInt(Attribute(item, "pattern-style"));

    const wxString backgroundAlpha = Attribute(item, "background-color-alpha");
    theme.m_backgroundAlpha[state] = backgroundAlpha.empty() ? 255 : LeadingInt(backgroundAlpha);
    const wxString gradientAlpha = Attribute(item, "gradient-color-alpha");
    theme.m_gradientAlpha[state] = gradientAlpha.empty() ? 255 : LeadingInt(gradientAlpha);

    const wxString borderStyle = Attribute(item, "border-style");
    if (!borderStyle.empty())
        theme.m_borderStyle[state] = LeadingInt(borderStyle);
    const wxString borderWidth = Attribute(item, "border-width");
    if (!borderWidth.empty())
        theme.m_borderWidth[state] = LeadingInt(borderWidth);

    theme.m_borderColor[state] = ParseColour(Attribute(item, "border-color"));
    theme.m_textColor[state] = ParseColour(Attribute(item, "text-color"));
    theme.m_iconColor[state] = ParseColour(Attribute(item, "icon-color"));
    theme.m_texture[state] = Attribute(item, "texture");
    theme.m_backgroundHAlign[state] = LeadingInt(Attribute(item, "background-horizontal-align"));
    theme.m_backgroundVAlign[state] = LeadingInt(Attribute(item, "background-vertical-align"));
    theme.m_backgroundRepeat[state] = LeadingInt(Attribute(item, "background-repeat"));
    theme.m_backgroundSize[state] = Attribute(item, "background-size");

    if (theme.m_gradientName[state].empty())
        theme.m_gradientName[state] = wxS("Apple Glass");
    if (theme.m_texture[state].empty())
        theme.m_texture[state] = wxS("texture1.bmp");
}
} // namespace

void CTheme::ReadXml(CXmlDocument& /*document*/, CXmlElement* element)
{
    if (element == nullptr)
        return;
    for (const CXmlElement* child : element->m_children)
    {
        if (child == nullptr || child->m_name != wxS("item"))
            continue;
        wxString name;
        if (!FindAttribute(*child, "name", name))
            continue;
        const int state = StateOfItem(name);
        if (state >= 0)
            ReadItem(*this, state, *child);
    }
    m_radius = LeadingInt(Attribute(*element, "radius"));
}

bool ReadThemeFile(const wxString& path, CThemeArray& themes)
{
    CXmlDocument document;
    if (path.empty() || !document.Load(path))
        return false;
    CXmlElement* root = document.GetRoot();
    for (CXmlElement* child : root->m_children)
    {
        if (child == nullptr || !child->m_name.IsSameAs(wxS("theme"), false))
            continue;
        CTheme theme;
        wxString name;
        FindAttribute(*child, "name", name, false);
        theme.m_name = name;
        theme.ReadXml(document, child);
        themes.Add(theme);
    }
    return true;
}

void AddBuiltInThemes(CThemeArray& themes)
{
    CTheme theme;
    theme.m_name = wxS("bootstrap");
    themes.Add(theme);
    theme.m_name = wxS("bootstrap-dark");
    theme.SetDefaultColors(true);
    themes.Add(theme);
}
