// Find and replace over a page: each operation hands the change to the
// objects in the scope the user ticked (judged by their own kind, not by
// their container's), optionally to their stored breakpoint states, and to
// the page's own settings when "Page Properties" is ticked. Every operation
// walks the page once; breakpoint states are reached through one map from
// object id to the styles kept for it.
#include "document/TessaraPage.h"

#include "core/AppContext.h"
#include "core/ReplaceText.h"
#include "core/TextHelpers.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "document/WebEmbeddedPage.h"
#include "objects/TessaraObject.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace
{

enum Category
{
    DrawingTools = 0,
    Forms,
    Images,
    JQueryUI,
    LoginTools,
    Navigation,
    Text,
    Other,
    PageProperties
};

// Colour kinds of the "Which colors?" choice.
enum ColourKind
{
    AllColours = 0,
    BackgroundColours = 1,
    BorderColours = 2,
    ShadowColours = 3,
    TextColours = 4
};

int CategoryOf(int kind)
{
    switch (kind)
    {
    case 4:
    case 22:
    case 38:
    case 39:
    case 40:
    case 41:
    case 42:
    case 103:
    case 104:
        return DrawingTools;
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 48:
    case 100:
        return Forms;
    case 3:
    case 21:
    case 30:
    case 31:
    case 34:
    case 45:
    case 64:
        return Images;
    case 49:
    case 50:
    case 51:
    case 52:
    case 53:
    case 54:
    case 55:
    case 56:
    case 58:
    case 59:
    case 60:
    case 95:
    case 102:
        return JQueryUI;
    case 65:
    case 66:
    case 67:
    case 68:
    case 69:
    case 70:
    case 71:
    case 72:
    case 73:
    case 74:
    case 75:
    case 106:
        return LoginTools;
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
    case 44:
    case 46:
    case 57:
    case 78:
    case 97:
    case 105:
        return Navigation;
    case 1:
    case 5:
    case 6:
    case 81:
        return Text;
    default:
        return Other;
    }
}

bool IsSelected(const wxString& scope, int category)
{
    return GetToken(scope, category, wxT('|')) == wxS("1");
}

template <typename Visit> void ForEachObjectInScope(const wxList& objects, const wxString& scope, Visit visit)
{
    for (wxList::compatibility_iterator node = objects.GetFirst(); node; node = node->GetNext())
    {
        CTessaraObject* object = static_cast<CTessaraObject*>(node->GetData());
        if (CTessaraPage::IsObjectInScope(object, scope))
            visit(object);
    }
}

// The styles that the default layout and the breakpoints keep for each
// object, by object id, in layout order.
class CStateStyles
{
public:
    CStateStyles(CBreakPoint& defaultLayout, CBreakPointArray& breakpoints)
    {
        Add(defaultLayout);
        for (size_t i = 0; i < breakpoints.GetCount(); ++i)
            Add(breakpoints[i]);
    }

    template <typename Edit> void ForObject(int objectId, Edit edit)
    {
        const auto found = m_styles.find(objectId);
        if (found == m_styles.end())
            return;
        for (CTessaraStyle* style : found->second)
            edit(*style);
    }

private:
    void Add(CBreakPoint& record)
    {
        for (size_t i = 0; i < record.m_states.GetCount(); ++i)
            m_styles[record.m_states[i].m_objectId].push_back(&record.m_states[i].m_style);
    }

    std::unordered_map<int, std::vector<CTessaraStyle*>> m_styles;
};

void ReplaceStateColours(CTessaraStyle& style, const wxColour& oldColour, const wxColour& newColour, int kind)
{
    for (int state = 0; state < CTessaraStyle::StateCount; ++state)
    {
        CTessaraObject::ReplaceColour(style.TextColor[state], oldColour, newColour, kind, TextColours);
        CTessaraObject::ReplaceColour(style.BackgroundColor[state], oldColour, newColour, kind, BackgroundColours);
        CTessaraObject::ReplaceColour(style.GradientColor[state], oldColour, newColour, kind, BackgroundColours);
        CTessaraObject::ReplaceColour(style.BorderColor[state], oldColour, newColour, kind, BorderColours);
    }
    for (int side = 0; side < CTessaraStyle::SideCount; ++side)
        CTessaraObject::ReplaceColour(style.SideBorderColor[side], oldColour, newColour, kind, BorderColours);
    CTessaraObject::ReplaceColour(style.ShadowColor, oldColour, newColour, kind, ShadowColours);
}

void ReplaceAll(wxString& text, const wxString& find, const wxString& replace)
{
    ReplaceText(text, find, replace, false, true);
}

void AddNames(const CTessaraPage& page, std::unordered_set<wxString, wxStringHash, wxStringEqual>& names)
{
    for (wxList::compatibility_iterator node = page.m_objects.GetFirst(); node; node = node->GetNext())
        names.insert(static_cast<CTessaraObject*>(node->GetData())->m_name);
}

} // namespace

bool CTessaraPage::ScopeIncludesPageSettings(const wxString& scope)
{
    return IsSelected(scope, PageProperties);
}

bool CTessaraPage::IsObjectInScope(CTessaraObject* object, const wxString& scope)
{
    return object && IsSelected(scope, CategoryOf(object->GetType()));
}

void CTessaraPage::FindAndReplace(const wxString& find, const wxString& replace, const wxString& scope, bool matchCase,
                                  bool wholeWord)
{
    ForEachObjectInScope(m_objects, scope,
                         [&](CTessaraObject* object) { object->ReplaceText(find, replace, matchCase, wholeWord); });
    if (!ScopeIncludesPageSettings(scope))
        return;
    // The page's own texts are always replaced case-sensitively and without
    // the whole-word rule.
    for (wxString* text :
         {&m_author, &m_description, &m_keywords, &m_generator, &m_title, &m_ogTitle, &m_appId, &m_ogDescription})
        ReplaceAll(*text, find, replace);
}

void CTessaraPage::RenameObjects(const wxString& find, const wxString& replace, const wxString& scope, bool matchCase,
                                 bool wholeWord)
{
    // The IDs already in use where a new one would clash: this page, the
    // pages its embedded-page objects show and its master frame page.
    std::unordered_set<wxString, wxStringHash, wxStringEqual> used;
    AddNames(*this, used);
    if (m_pageItem)
        for (CWebEmbeddedPage* embedded : m_pageItem->GetObjectIndex().GetEmbeddedPages())
            if (CTessaraPageItem* shown = embedded->GetEmbeddedPage())
                AddNames(shown->m_page, used);
    if (m_document && m_enableMasterPage && m_masterPageType == 0)
        if (CTessaraPageItem* frame = m_document->FindPageByLink(m_masterPage))
            if (frame != m_pageItem)
                AddNames(frame->m_page, used);

    bool renamed = false;
    ForEachObjectInScope(m_objects, scope,
                         [&](CTessaraObject* object)
                         {
                             const wxString oldName = object->m_name;
                             wxString newName = oldName;
                             if (find == wxS("*"))
                                 newName = replace + oldName;
                             else if (ReplaceText(newName, find, replace, wholeWord, matchCase) == 0)
                                 return;
                             if (newName == oldName)
                                 return;
                             // IDs stay unique and usable as element ids.
                             if (!CTessaraObject::IsValidElementId(newName) || used.count(newName) != 0)
                                 return;
                             object->m_name = newName;
                             used.insert(newName);
                             RenameReferences(oldName, newName);
                             renamed = true;
                         });
    if (!renamed)
        return;
    if (m_pageItem)
        m_pageItem->InvalidateObjectIndex();
    CAppContext::Get().RefreshObjectManager(true);
}

void CTessaraPage::ReplaceColors(const wxColour& oldColour, const wxColour& newColour, int kind, const wxString& scope,
                                 bool allBreakpoints)
{
    CStateStyles states(m_defaultLayout, m_breakpoints);
    ForEachObjectInScope(m_objects, scope,
                         [&](CTessaraObject* object)
                         {
                             object->ReplaceColors(oldColour, newColour, kind);
                             if (allBreakpoints)
                                 states.ForObject(object->m_id, [&](CTessaraStyle& style)
                                                  { ReplaceStateColours(style, oldColour, newColour, kind); });
                         });
    if (!ScopeIncludesPageSettings(scope))
        return;
    CTessaraObject::ReplaceColour(m_linkColorActive, oldColour, newColour, kind, TextColours);
    CTessaraObject::ReplaceColour(m_style.BackgroundColor[0], oldColour, newColour, kind, BackgroundColours);
    CTessaraObject::ReplaceColour(m_style.GradientColor[0], oldColour, newColour, kind, BackgroundColours);
    CTessaraObject::ReplaceColour(m_linkColorHover, oldColour, newColour, kind, TextColours);
    CTessaraObject::ReplaceColour(m_linkColor, oldColour, newColour, kind, TextColours);
    CTessaraObject::ReplaceColour(m_textColor, oldColour, newColour, kind, TextColours);
    CTessaraObject::ReplaceColour(m_linkColorVisited, oldColour, newColour, kind, TextColours);
    if (!allBreakpoints || (kind != AllColours && kind != BackgroundColours))
        return;
    auto replaceBackground = [&](CTessaraStyle& style)
    {
        CTessaraObject::ReplaceColour(style.BackgroundColor[0], oldColour, newColour, kind, BackgroundColours);
        CTessaraObject::ReplaceColour(style.GradientColor[0], oldColour, newColour, kind, BackgroundColours);
    };
    replaceBackground(m_defaultLayout.m_style);
    for (size_t i = 0; i < m_breakpoints.GetCount(); ++i)
        replaceBackground(m_breakpoints[i].m_style);
}

void CTessaraPage::RenameFont(const wxString& oldName, const wxString& newName, const wxString& scope,
                              bool allBreakpoints)
{
    CStateStyles states(m_defaultLayout, m_breakpoints);
    ForEachObjectInScope(m_objects, scope,
                         [&](CTessaraObject* object)
                         {
                             object->RenameFont(oldName, newName);
                             if (allBreakpoints)
                                 states.ForObject(object->m_id,
                                                  [&](CTessaraStyle& style)
                                                  {
                                                      if (style.FontName == oldName)
                                                          style.FontName = newName;
                                                      if (style.FontName2 == oldName)
                                                          style.FontName2 = newName;
                                                  });
                         });
    if (ScopeIncludesPageSettings(scope) && m_fontFamily == oldName)
        m_fontFamily = newName;
}

void CTessaraPage::ReplaceFontSize(int oldSize, int newSize, const wxString& scope, bool allBreakpoints)
{
    CStateStyles states(m_defaultLayout, m_breakpoints);
    ForEachObjectInScope(m_objects, scope,
                         [&](CTessaraObject* object)
                         {
                             object->ReplaceFontSize(oldSize, newSize);
                             if (allBreakpoints)
                                 states.ForObject(object->m_id,
                                                  [&](CTessaraStyle& style)
                                                  {
                                                      if (style.FontSize == oldSize)
                                                          style.FontSize = newSize;
                                                      if (style.FontSize2 == oldSize)
                                                          style.FontSize2 = newSize;
                                                  });
                         });
    if (ScopeIncludesPageSettings(scope) && m_fontSize == oldSize)
        m_fontSize = newSize;
}

void CTessaraPage::ReplaceFile(const wxString& oldPath, const wxString& newPath, const wxString& scope)
{
    ForEachObjectInScope(m_objects, scope, [&](CTessaraObject* object) { object->ReplaceFile(oldPath, newPath); });
    if (!ScopeIncludesPageSettings(scope))
        return;
    const int count = GetFileCount();
    for (int i = 0; i < count; ++i)
        if (GetFile(i) == oldPath)
            SetFile(i, newPath);
}

void CTessaraPage::ReplaceInLinks(const wxString& oldText, const wxString& newText, const wxString& scope)
{
    ForEachObjectInScope(m_objects, scope, [&](CTessaraObject* object) { object->ReplaceInLinks(oldText, newText); });
}

void CTessaraPage::RenameStyle(const wxString& oldName, const wxString& newName, const wxString& scope)
{
    ForEachObjectInScope(m_objects, scope, [&](CTessaraObject* object) { object->RenameStyle(oldName, newName); });
    if (ScopeIncludesPageSettings(scope) && m_class == oldName)
        m_class = newName;
}
