#include "objects/content/WebEmbeddedPage.h"

#include "document/TessaraDoc.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebEmbeddedPage, CTessaraObject);

CWebEmbeddedPage::CWebEmbeddedPage() {}

CWebEmbeddedPage::CWebEmbeddedPage(const wxRect& rect) : CTessaraObject(rect) {}

CTessaraPageItem* CWebEmbeddedPage::GetEmbeddedPage() const
{
    static const wxString prefix = wxS("smartlink://page");
    const int position = m_page.Find(prefix);
    if (!m_document || position == wxNOT_FOUND)
        return nullptr;
    return m_document->FindPageById(wxAtoi(m_page.Mid(position + prefix.length(), 5)));
}
