// The questions that site generation asks of a page as a whole (script
// files, fonts, style and link-style names, icon libraries, features,
// events, inserted HTML, theme and size) and the broadcasts to all objects.
// Each walks the objects once in drawing order; collectors keep a set of the
// names already in the caller's list, so they stay linear in the page size.
#include "document/TessaraPage.h"

#include "core/AppContext.h"
#include "core/records/Theme.h"
#include "document/PageObjectKinds.h"
#include "document/TessaraPageItem.h"
#include "document/UniqueNames.h"
#include "document/WebEmbeddedPage.h"
#include "objects/TessaraObject.h"
#include "objects/content/WebHtml.h"
#include "objects/text/WebText.h"

#include <algorithm>

namespace
{

template <typename Visit> void ForEachObject(const wxList& objects, Visit visit)
{
    for (wxList::compatibility_iterator node = objects.GetFirst(); node; node = node->GetNext())
        visit(static_cast<CTessaraObject*>(node->GetData()));
}

template <typename Question> bool AnyObject(const wxList& objects, Question question)
{
    for (wxList::compatibility_iterator node = objects.GetFirst(); node; node = node->GetNext())
        if (question(static_cast<CTessaraObject*>(node->GetData())))
            return true;
    return false;
}

// The embedded (or master) page object; null for other objects.
CWebEmbeddedPage* AsEmbeddedPage(CTessaraObject* object)
{
    return object->IsKindOf(wxCLASSINFO(CWebEmbeddedPage)) ? static_cast<CWebEmbeddedPage*>(object) : nullptr;
}

// Adds the value of the "class" attribute of every "<a href=" tag.
void AddLinkClasses(const wxString& html, CUniqueNames& names)
{
    size_t position = 0;
    for (;;)
    {
        const size_t start = html.find(wxS("<a href="), position);
        if (start == wxString::npos)
            return;
        const size_t end = html.find(wxS('>'), start);
        const wxString tag = html.substr(start, end == wxString::npos ? wxString::npos : end - start);
        position = end == wxString::npos ? html.length() : end;
        const size_t attribute = tag.find(wxS(" class="));
        if (attribute == wxString::npos)
            continue;
        size_t valueStart = attribute + 7;
        wxString value;
        if (valueStart < tag.length() && (tag[valueStart] == wxS('"') || tag[valueStart] == wxS('\'')))
        {
            const wxUniChar quote = tag[valueStart];
            const size_t valueEnd = tag.find(quote, valueStart + 1);
            value = tag.substr(valueStart + 1, valueEnd == wxString::npos ? wxString::npos : valueEnd - valueStart - 1);
        }
        else
        {
            const size_t valueEnd = tag.find_first_of(wxS(" \t\r\n"), valueStart);
            value = tag.substr(valueStart, valueEnd == wxString::npos ? wxString::npos : valueEnd - valueStart);
        }
        if (!value.empty())
            names.Add(value);
    }
}

bool IsPassedOverMenu(CTessaraObject* object)
{
    static const char* const names[] = {"CWebjQueryMenu", "CWebResponsiveMenu", "CWebOverlayMenu"};
    for (const char* name : names)
        if (IsObjectOfKind(object, FindObjectKind(name)))
            return true;
    return false;
}

} // namespace

// ---------------------------------------------------------------------------
// Questions

bool CTessaraPage::HasCartButtons()
{
    return AnyObject(m_objects, [](CTessaraObject* object) { return object->HasCartButtons(); });
}

bool CTessaraPage::HasEvent(int action)
{
    if (AnyObject(m_objects, [action](CTessaraObject* object) { return object->HasEvent(action); }))
        return true;
    for (size_t i = 0; i < m_events.GetCount(); ++i)
        if (m_events[i].m_Action == action)
            return true;
    return false;
}

bool CTessaraPage::UsesFeature(const wxString& name)
{
    return AnyObject(m_objects, [&name](CTessaraObject* object) { return object->UsesFeature(name); });
}

bool CTessaraPage::HasLinkContaining(const wxString& text)
{
    return AnyObject(m_objects, [&text](CTessaraObject* object) { return object->HasLinkContaining(text); });
}

bool CTessaraPage::UsesFontAwesome()
{
    return AnyObject(m_objects, [](CTessaraObject* object) { return object->UsesFontAwesome(); });
}

bool CTessaraPage::UsesMouseEffect(int effect)
{
    return AnyObject(m_objects, [effect](CTessaraObject* object) { return object->UsesMouseEffect(effect); });
}

bool CTessaraPage::UsesStyle(const wxString& name)
{
    return AnyObject(m_objects, [&name](CTessaraObject* object) { return object->UsesStyle(name); });
}

bool CTessaraPage::HasObjectOfClass(const wxClassInfo* classInfo)
{
    if (!classInfo)
        return false;
    const wxClassInfo* bookmark = FindObjectKind(wxS("CWebBookmark"));
    return AnyObject(m_objects,
                     [&](CTessaraObject* object)
                     {
                         if (IsPassedOverMenu(object))
                             return false;
                         if (IsObjectOfKind(object, bookmark) && object->m_events.GetCount() == 0)
                             return false;
                         if (IsObjectOfKind(object, classInfo))
                             return true;
                         // The embedded page looks into the page it shows and the pages shown
                         // there, each once.
                         CWebEmbeddedPage* embedded = AsEmbeddedPage(object);
                         return embedded && embedded->HasObjectOfClass(classInfo);
                     });
}

// ---------------------------------------------------------------------------
// Collectors

void CTessaraPage::GetFonts(wxArrayString& fonts)
{
    CUniqueNames adder(fonts);
    ForEachObject(m_objects,
                  [&](CTessaraObject* object)
                  {
                      if (!object->m_document || !object->m_pageItem)
                      {
                          object->m_document = m_document;
                          object->m_pageItem = m_pageItem;
                      }
                      wxArrayString own;
                      object->GetFonts(own);
                      adder.AddAll(own);
                  });
}

void CTessaraPage::GetStyleNames(wxArrayString& names)
{
    CUniqueNames adder(names);
    if (!m_class.empty())
        adder.Add(m_class);
    ForEachObject(m_objects,
                  [&](CTessaraObject* object)
                  {
                      wxArrayString own;
                      object->GetStyleNames(own);
                      adder.AddAll(own);
                  });
}

void CTessaraPage::GetIconLibraries(wxArrayString& libraries)
{
    CUniqueNames adder(libraries);
    ForEachObject(m_objects,
                  [&](CTessaraObject* object)
                  {
                      wxArrayString own;
                      object->GetIconLibraries(own);
                      adder.AddAll(own);
                  });
}

void CTessaraPage::GetScriptFiles(wxArrayString& files)
{
    static const wxString jQuery = wxS("jquery-1.12.4.min.js");
    CUniqueNames adder(files);
    ForEachObject(m_objects,
                  [&](CTessaraObject* object)
                  {
                      wxArrayString own;
                      object->GetScriptFiles(own);
                      adder.AddAll(own);
                      const wxString& size = object->m_style.BackgroundSize[0];
                      if (size == wxS("parallax"))
                      {
                          adder.Add(jQuery);
                          adder.Add(wxS("ts.parallax.min.js"));
                      }
                      else if (size == wxS("universal-parallax"))
                      {
                          adder.Add(jQuery);
                          adder.Add(wxS("universal-parallax.min.js"));
                      }
                      wxArrayString events;
                      object->GetEventScriptFiles(events);
                      adder.AddAll(events);
                      if (object->UsesScrollAnimation())
                      {
                          adder.Add(jQuery);
                          adder.Add(wxS("skrollr.min.js"));
                      }
                  });
}

void CTessaraPage::GetLinkStyleNames(wxArrayString& names)
{
    CUniqueNames adder(names);
    ForEachObject(m_objects,
                  [&](CTessaraObject* object)
                  {
                      if (object->IsKindOf(wxCLASSINFO(CWebText)))
                          AddLinkClasses(object->GetHTML(false, false), adder);
                      else if (CWebEmbeddedPage* embedded = AsEmbeddedPage(object))
                      {
                          wxArrayString shown;
                          embedded->GetLinkStyleNames(shown);
                          adder.AddAll(shown);
                      }
                  });
}

// ---------------------------------------------------------------------------
// Theme, inserted HTML and size

CTheme* CTessaraPage::GetTheme()
{
    if (!m_useTheme && !AnyObject(m_objects, [](CTessaraObject* object) { return object->UsesTheme(); }))
        return nullptr;
    CThemeArray& themes = CAppContext::Get().GetThemes();
    for (size_t i = 0; i < themes.GetCount(); ++i)
        if (themes[i].m_name == m_theme)
            return &themes[i];
    return nullptr;
}

wxString CTessaraPage::GetjQueryUITheme()
{
    if (!AnyObject(m_objects, [](CTessaraObject* object) { return object->UsesjQueryUITheme(); }))
        return wxString();
    if (m_theme.empty())
        m_theme = wxS("bootstrap");
    return m_theme;
}

wxString CTessaraPage::GetInsertedHTML(int position)
{
    wxString html;
    ForEachObject(m_objects,
                  [&](CTessaraObject* object)
                  {
                      if (object->IsKindOf(wxCLASSINFO(CWebHtml)))
                      {
                          CWebHtml* raw = static_cast<CWebHtml*>(object);
                          if (raw->m_type == position)
                              html << raw->m_html;
                      }
                      else if (CWebEmbeddedPage* embedded = AsEmbeddedPage(object))
                          html << embedded->GetInsertedHTML(position);
                  });
    return html;
}

wxSize CTessaraPage::GetPageSize()
{
    if (!m_autoPageSize || m_objects.IsEmpty())
        return wxSize(m_width, m_height);
    int left = 32767, right = 10, bottom = 10;
    ForEachObject(m_objects,
                  [&](CTessaraObject* object)
                  {
                      const wxRect rect = object->GetBoundingRect();
                      left = std::min(left, rect.x);
                      right = std::max(right, rect.x + rect.width - 1);
                      bottom = std::max(bottom, rect.y + rect.height - 1);
                  });
    return wxSize(left + right, bottom);
}

// ---------------------------------------------------------------------------
// Broadcasts

void CTessaraPage::ResetOutputNames()
{
    ForEachObject(m_objects, [](CTessaraObject* object) { object->OnCopied(); });
}

void CTessaraPage::InvalidateObjects()
{
    ForEachObject(m_objects, [](CTessaraObject* object) { object->Invalidate(); });
}

void CTessaraPage::SetPublishPending(bool pending)
{
    m_publishPending1 = pending;
    m_publishPending2 = pending;
    m_publishPending3 = pending;
    ForEachObject(m_objects, [pending](CTessaraObject* object) { object->SetPublishPending(pending); });
}
