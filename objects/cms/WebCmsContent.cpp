// Editable content: construction, record, copies, output and drawing.
#include "objects/cms/WebCmsContent.h"

#include "core/IconLibraries.h"
#include "core/ScriptEncoding.h"
#include "core/TextHelpers.h"
#include "core/wxSerialize.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "document/TessaraPageItem.h"

#include <wx/dc.h>
#include <wx/settings.h>

wxIMPLEMENT_DYNAMIC_CLASS(CWebCmsContent, CWebText);

const wxChar* const CWebCmsContent::HiddenClass = wxS("editable-content-hidden");

namespace
{
// The pen icon of Font Awesome 4.7.
const uint32_t kPenGlyph = 0xF044;

// Appends the hidden class to the object's Class for the time of one call.
class CHiddenClassScope
{
public:
    explicit CHiddenClassScope(wxString& className) : m_className(className), m_saved(className)
    {
        if (!m_className.empty())
            m_className << wxS(" ");
        m_className << CWebCmsContent::HiddenClass;
    }
    ~CHiddenClassScope() { m_className = m_saved; }

    CHiddenClassScope(const CHiddenClassScope&) = delete;
    CHiddenClassScope& operator=(const CHiddenClassScope&) = delete;

private:
    wxString& m_className;
    const wxString m_saved;
};
} // namespace

CWebCmsContent::CWebCmsContent()
{
    InitCmsContent();
}

CWebCmsContent::CWebCmsContent(const wxRect& rect) : CWebText(rect)
{
    InitCmsContent();
}

CWebCmsContent::~CWebCmsContent() = default;

void CWebCmsContent::InitCmsContent()
{
    // The text's defaults, with the scroll bar that long CMS content needs.
    m_Overflow = 3;
}

CTessaraPageItem* CWebCmsContent::GetContentPageItem()
{
    // Objects written through another page item (the master frame, an
    // embedded page) carry raised ids; the document then names the page
    // being written.
    if (m_id >= CTessaraDoc::MasterFrameIdOffset && m_document && m_document->m_currentPageItem)
        return m_document->m_currentPageItem;
    return m_pageItem;
}

bool CWebCmsContent::IsFirstOnPage()
{
    CTessaraPageItem* item = GetContentPageItem();
    if (!item)
        return true;
    for (wxList::compatibility_iterator node = item->m_page.m_objects.GetFirst(); node; node = node->GetNext())
    {
        auto* object = static_cast<CTessaraObject*>(node->GetData());
        if (object == this)
            return true;
        if (object->IsKindOf(wxCLASSINFO(CWebCmsContent)))
            return false;
    }
    return true;
}

bool CWebCmsContent::Serialize(wxSerialize& archive)
{
    CWebText::Serialize(archive);
    if (archive.IsStoring())
        archive << m_label;
    else
        archive >> m_label;
    return archive.IsOk();
}

CTessaraObject* CWebCmsContent::Clone(CTessaraDoc* document, CTessaraPageItem* pageItem)
{
    auto* copy = new CWebCmsContent(m_rect);
    CopyCommonFields(copy);
    CopyTextFields(this, copy);
    copy->m_label = m_label;
    if (document)
        document->AddObjectToPage(pageItem, copy, true);
    copy->m_id = m_id;
    copy->m_containerId = m_containerId;
    copy->m_name = m_name;
    copy->m_visible = m_visible;
    copy->m_groupId = m_groupId;
    copy->m_locked = m_locked;
    return copy;
}

void CWebCmsContent::GetScriptFiles(wxArrayString& files)
{
    CWebText::GetScriptFiles(files);
    AddUnique(files, wxS("jquery-1.12.4.min.js"));
}

wxString CWebCmsContent::GetWrapperStyle(bool flowLayout)
{
    CHiddenClassScope hidden(m_class);
    return CWebText::GetWrapperStyle(flowLayout);
}

wxString CWebCmsContent::GetHTML(bool bare, bool flow)
{
    CHiddenClassScope hidden(m_class);
    return CWebText::GetHTML(bare, flow);
}

wxString CWebCmsContent::GetCSS()
{
    wxString css = CWebText::GetCSS();
    if (IsFirstOnPage())
        css << wxS(".") << HiddenClass << wxS("\r\n{\r\n   display: none !important;\r\n}\r\n");
    return css;
}

wxString CWebCmsContent::GetScript()
{
    if (!IsFirstOnPage())
        return wxString();
    CTessaraPageItem* item = GetContentPageItem();
    const wxString file = item ? JsStringEscape(item->m_name) : wxString();
    wxString script;
    script << wxS("   $.getJSON('") << file << wxS(".json?v=' + new Date().getTime(), function(data)\r\n")
           << wxS("   {\r\n      $.each(data, function(key, value)\r\n      {\r\n")
           << wxS("         $('#ts_'+value.object).html(value.content);\r\n") << wxS("      });\r\n")
           << wxS("   })\r\n   .always(function()\r\n   {\r\n")
           << wxS("      $('.") << HiddenClass << wxS("').removeClass('") << HiddenClass << wxS("');\r\n")
           << wxS("   });\r\n");
    return script;
}

void CWebCmsContent::Draw(wxDC& dc)
{
    CWebText::Draw(dc);

    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const int right = m_rect.x + m_rect.width;
    const int bottom = m_rect.y + m_rect.height;
    const wxRect icon(right - m_borderWidth - 21, bottom - m_borderWidth - 21, 16, 16);
    const wxColour savedText = dc.GetTextForeground();
    dc.SetTextForeground(highlight);
    DrawIconGlyph(dc, kPenGlyph, 16, icon, false, 0);
    dc.SetTextForeground(savedText);

    if (m_borderWidth == 0 && !m_editMode)
    {
        const wxPen savedPen = dc.GetPen();
        const wxBrush savedBrush = dc.GetBrush();
        dc.SetPen(wxPen(highlight, 1, wxPENSTYLE_DOT));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(m_rect);
        dc.SetPen(savedPen);
        dc.SetBrush(savedBrush);
    }
}
