#include "core/records/ThemeFile.h"

#include "core/DataFileXml.h"
#include "core/XmlDocument.h"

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

// Data-file conventions: attribute names compare without regard to case,
// numbers read like atoi, unreadable colours stay unset.
wxString Attribute(const CXmlElement& element, const wxString& name)
{
    return GetDataFileAttribute(element, name);
}

int LeadingInt(const wxString& text)
{
    return DataFileInt(text);
}

wxColour ParseColour(const wxString& text)
{
    return DataFileColour(text);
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
        if (!IsDataFileElement(child, wxS("item")))
            continue;
        wxString name;
        if (!FindDataFileAttribute(*child, "name", name))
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
        if (!IsDataFileElement(child, wxS("theme")))
            continue;
        CTheme theme;
        theme.m_name = GetDataFileAttribute(*child, "name");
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
