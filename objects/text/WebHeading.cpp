#include "objects/text/WebHeading.h"

#include "core/FileHelpers.h"
#include "core/ReplaceText.h"
#include "core/TextHelpers.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "objects/properties/PropertyServices.h"

#include <wx/intl.h>
#include <wx/textdlg.h>

wxIMPLEMENT_DYNAMIC_CLASS(CWebHeading, CTessaraObject);

CWebHeading::CWebHeading()
{
    InitHeading();
}

CWebHeading::CWebHeading(const wxRect& rect) : CTessaraObject(rect)
{
    InitHeading();
}

CWebHeading::~CWebHeading() = default;

void CWebHeading::InitHeading()
{
    CTessaraStyle& s = m_style;
    m_textAlign = 0;
    m_widthMode = 1;
    s.MarginTop = s.MarginRight = s.MarginBottom = s.MarginLeft = 0;
    m_borderStyle = 3;
    m_borderWidth = 0;
    s.BorderColor[0] = wxColour(0, 0, 0, 255);
    s.BackgroundMode[0] = 2;
    m_allowBackgroundAlpha = true;
    m_hasBreakpointStyle = true;
    m_canBeFlexItem = true;
    s.FontName = wxS("Arial");
    s.FontSize = 24;
    m_bold = false;
    m_italic = false;
    m_underline = false;
    s.TextColor[0] = wxColour(0, 0, 0, 255);
    m_linkUrl.clear();
    m_linkTarget.clear();
    m_linkTitle.clear();
    m_linkRel = 0;
}

// ---------------------------------------------------------------------------
// Files, links and texts

void CWebHeading::GetFileReferences(CFileReferenceList& list)
{
    AddFileReference(&m_style.BackgroundImage[0], list, false);
    AddFileReference(&m_linkUrl, list, true);
    CTessaraObject::GetFileReferences(list);
}

wxString CWebHeading::GetLink(int index)
{
    return m_linkUrl;
}

void CWebHeading::SetLink(int index, const wxString& link)
{
    m_linkUrl = link;
}

void CWebHeading::SetLineSpacing(const wxString& spacing)
{
    m_LineHeight = spacing;
    ClearMeasuredSize();
}

void CWebHeading::ChangeTextCase(int mode)
{
    ChangeCase(m_Text, mode);
    ClearMeasuredSize();
}

int CWebHeading::ReplaceText(const wxString& find, const wxString& replace, bool matchCase, bool wholeWord)
{
    const int count = ::ReplaceText(m_Text, find, replace, wholeWord, matchCase);
    if (count > 0)
        ClearMeasuredSize();
    return count;
}

void CWebHeading::SetText(int index, const wxString& text)
{
    m_Text = text;
    ClearMeasuredSize();
}

// ---------------------------------------------------------------------------
// Sizing queries

int CWebHeading::GetWidthMode()
{
    if (HasFlexContainer())
        return HasFixedWidth() ? 4 : 6;
    return m_widthMode;
}

int CWebHeading::GetMinHeight()
{
    if (!m_style.MinHeight.empty())
    {
        const int minimum = wxAtoi(m_style.MinHeight);
        if (minimum != -1)
            return minimum;
    }
    return MeasureSize(m_rect.width).y;
}

// ---------------------------------------------------------------------------
// Editing and copying

void CWebHeading::Edit()
{
    wxTextEntryDialog dialog(CPropertyServices::Get().GetMainFrame(), _("Text"), m_name, m_Text,
                             wxOK | wxCANCEL | wxCENTRE | wxTE_MULTILINE);
    dialog.SetSize(500, 250);
    if (dialog.ShowModal() != wxID_OK)
        return;
    m_Text = dialog.GetValue();
    ClearMeasuredSize();
    if (m_document)
        m_document->SetPageModified(m_pageItem);
    if (CTessaraPage* page = GetPage())
        page->SaveUndoState();
    UpdateAllViews();
}

CTessaraObject* CWebHeading::Clone(CTessaraDoc* document, CTessaraPageItem* pageItem)
{
    CWebHeading* copy = new CWebHeading(m_rect);
    CopyCommonFields(copy);
    copy->m_HeaderSize = m_HeaderSize;
    copy->m_Text = m_Text;
    copy->m_style.FontName = m_style.FontName;
    copy->m_style.FontSize = m_style.FontSize;
    copy->m_bold = m_bold;
    copy->m_underline = m_underline;
    copy->m_italic = m_italic;
    copy->m_linkUrl = m_linkUrl;
    copy->m_linkTarget = m_linkTarget;
    copy->m_linkTitle = m_linkTitle;
    copy->m_linkRel = m_linkRel;
    copy->m_SmoothScrolling = m_SmoothScrolling;
    copy->m_ScrollDuration = m_ScrollDuration;
    copy->m_ScrollEasing = m_ScrollEasing;
    copy->m_ScrollOffset = m_ScrollOffset;
    copy->m_kindText = m_kindText;
    copy->m_LineHeight = m_LineHeight;
    copy->m_ReservedText = m_ReservedText;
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
