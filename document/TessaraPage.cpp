#include "document/TessaraPage.h"

#include "core/TextHelpers.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "objects/TessaraObject.h"

#include <wx/intl.h>

wxIMPLEMENT_DYNAMIC_CLASS(CTessaraPage, wxObject);

namespace
{
const wxString kPageLinkPrefix = wxS("smartlink://page");
const int kMaxMasterDepth = 64;

// The page id of a "smartlink://page%05d" reference: the five characters
// after the prefix read as a number; -1 without the prefix.
int PageIdOfLink(const wxString& link)
{
    const int at = link.Find(kPageLinkPrefix);
    if (at == wxNOT_FOUND)
        return -1;
    long id = 0;
    const wxString digits = link.Mid(at + kPageLinkPrefix.length(), 5);
    size_t count = 0;
    while (count < digits.length() && digits[count] >= '0' && digits[count] <= '9')
        ++count;
    if (count == 0 || !digits.Left(count).ToLong(&id))
        return 0;
    return static_cast<int>(id);
}
} // namespace

CTessaraPage::CTessaraPage() : m_title(_("Untitled Page"))
{
    m_style.BackgroundColor[0] = wxColour(255, 255, 255);
    m_style.GradientColor[0] = m_style.BackgroundColor[0];
    m_style.BackgroundMode[0] = 0;
    m_style.TextColor[0] = *wxBLACK;
}

CTessaraPage::~CTessaraPage()
{
    DeleteContents();
}

void CTessaraPage::DeleteContents()
{
    for (wxList::compatibility_iterator node = m_objects.GetFirst(); node; node = node->GetNext())
        delete static_cast<CTessaraObject*>(node->GetData());
    m_objects.Clear();
    m_events.Clear();
}

CTessaraObject* CTessaraPage::GetObject(size_t index) const
{
    if (index >= m_objects.GetCount())
        return nullptr;
    return static_cast<CTessaraObject*>(m_objects.Item(index)->GetData());
}

int CTessaraPage::GetLayoutWidth() const
{
    if (m_mobileView && m_document)
        return m_document->MobileViewWidth;
    return m_width;
}

wxColour CTessaraPage::GetBackgroundColour() const
{
    return GetBackgroundColour(0);
}

wxColour CTessaraPage::GetBackgroundColour(int depth) const
{
    // Master pages that name each other in a circle end at the depth limit.
    if (!m_masterPage.empty() && m_masterPageType == 1 && m_document && depth < kMaxMasterDepth)
    {
        const int id = PageIdOfLink(m_masterPage);
        if (id >= 0)
        {
            const CTessaraPageItem* item = m_document->FindPageById(id);
            if (item && &item->m_page != this && item->m_page.m_style.BackgroundMode[0] != 0)
                return item->m_page.GetBackgroundColour(depth + 1);
        }
    }
    if (!m_class.empty() && m_document)
    {
        const CStyle* style = m_document->FindStyle(m_class, m_pageItem, 1, m_useTheme);
        if (style && style->BackgroundColor.IsOk())
            return style->BackgroundColor;
    }
    return m_style.BackgroundColor[0];
}

void CTessaraPage::RenameReferences(const wxString& oldName, const wxString& newName)
{
    for (size_t i = 0; i < m_events.GetCount(); ++i)
        if (m_events[i].m_Target.IsSameAs(oldName, false))
            m_events[i].m_Target = newName;
    for (wxList::compatibility_iterator node = m_objects.GetFirst(); node; node = node->GetNext())
        static_cast<CTessaraObject*>(node->GetData())->RenameReferences(oldName, newName);
}
