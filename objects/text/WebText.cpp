// The rich-text object: construction, queries and copies.
#include "objects/text/WebText.h"

#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "document/TessaraPageItem.h"

#include <wx/settings.h>
#include <wx/thread.h>

#include <functional>

wxIMPLEMENT_DYNAMIC_CLASS(CWebText, CTessaraObject);

namespace
{
const int kResponsiveTextType = 128;
const int kTextType = 1;
const wxChar* const kFileScheme = wxS("file://");

// Calls the visitor for every run of the text that carries a "file://"
// link, in text order, until it answers false.
void ForEachFileLink(wxRichTextBuffer& buffer, const std::function<bool(wxRichTextObject&)>& visit)
{
    for (wxRichTextObjectList::compatibility_iterator node = buffer.GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        auto* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        if (!paragraph)
            continue;
        for (wxRichTextObjectList::compatibility_iterator child = paragraph->GetChildren().GetFirst(); child;
             child = child->GetNext())
        {
            wxRichTextObject* run = child->GetData();
            if (run->GetAttributes().HasURL() && run->GetAttributes().GetURL().StartsWith(kFileScheme))
                if (!visit(*run))
                    return;
        }
    }
}
} // namespace

CWebText::CWebText()
{
    InitText();
}

CWebText::CWebText(const wxRect& rect) : CTessaraObject(rect)
{
    InitText();
}

CWebText::~CWebText()
{
    // The style sheet belongs to the document.
    m_Buffer.SetStyleSheet(nullptr);
}

void CWebText::InitText()
{
    m_textAlign = 1;
    m_verticalAlign = 0;
    m_borderStyle = 3;
    m_borderWidth = 0;
    m_style.BorderColor[0] = wxColour(192, 192, 192);
    m_style.BackgroundMode[0] = 2;
    m_allowBackgroundAlpha = true;
    m_hideGeneralUseTheme = true;
    m_widthMode = 1;
    m_hasBreakpointStyle = true;
    m_canBeFlexItem = true;
    m_needsRebuild = true;
    m_view = nullptr;
    m_Buffer.SetMargins(0);
    // Fonts may be built on the main thread only; texts made elsewhere (the
    // page import) get their attributes when they are filled.
    if (wxThread::IsMain())
        m_Buffer.SetBasicStyle(MakeDefaultAttributes(GetPageDefaultFont()));
}

wxString CWebText::GetTypeName()
{
    return wxS("Text");
}

int CWebText::GetType()
{
    return m_ResponsiveText ? kResponsiveTextType : kTextType;
}

int CWebText::GetTextAlign()
{
    return (m_textAlign >= 1 && m_textAlign <= 4) ? m_textAlign - 1 : -1;
}

wxString CWebText::GetFontName()
{
    return GetEffectiveFontName();
}

int CWebText::GetFileCount()
{
    int count = m_style.BackgroundImage[0].empty() ? 0 : 1;
    ForEachFileLink(m_Buffer,
                    [&count](wxRichTextObject&)
                    {
                        ++count;
                        return true;
                    });
    return count;
}

wxString CWebText::GetFile(int index)
{
    if (!m_style.BackgroundImage[0].empty())
    {
        if (index == 0)
            return m_style.BackgroundImage[0];
        --index;
    }
    wxString path;
    int n = 0;
    ForEachFileLink(m_Buffer,
                    [&](wxRichTextObject& run)
                    {
                        if (n++ != index)
                            return true;
                        path = run.GetAttributes().GetURL().Mid(wxStrlen(kFileScheme));
                        return false;
                    });
    return path;
}

void CWebText::SetFile(int index, const wxString& path)
{
    if (!m_style.BackgroundImage[0].empty())
    {
        if (index == 0)
        {
            m_style.BackgroundImage[0] = path;
            m_publishPending1 = true;
            return;
        }
        --index;
    }
    int n = 0;
    ForEachFileLink(m_Buffer,
                    [&](wxRichTextObject& run)
                    {
                        if (n++ != index)
                            return true;
                        run.GetAttributes().SetURL(kFileScheme + path);
                        return false;
                    });
    m_publishPending1 = true;
}

void CWebText::GetBreakpointSelectors(wxString& textSelector, wxString& boxSelector)
{
    textSelector = wxS("ts_") + m_name;
    boxSelector = wxS("ts_") + m_name;
}

CTessaraObject* CWebText::Clone(CTessaraDoc* document, CTessaraPageItem* pageItem)
{
    auto* copy = new CWebText(m_rect);
    CopyCommonFields(copy);
    CopyTextFields(this, copy);
    if (document)
    {
        document->AddObjectToPage(pageItem, copy, true);
        // Adding may give a transparent copy the page's background.
        if (m_style.BackgroundMode[0] != 2)
            copy->m_style.BackgroundColor[0] = m_style.BackgroundColor[0];
    }
    copy->m_id = m_id;
    copy->m_containerId = m_containerId;
    copy->m_name = m_name;
    copy->m_visible = m_visible;
    copy->m_groupId = m_groupId;
    copy->m_locked = m_locked;
    return copy;
}

wxString CWebText::GetText(int, int force)
{
    if (m_ResponsiveText || force)
        return m_Buffer.GetText();
    return wxString();
}

void CWebText::SetText(int, const wxString& text)
{
    // The new text takes the formatting the old one has over its whole
    // range; the change is one undo step.
    wxRichTextAttr attributes;
    m_Buffer.GetStyleForRange(m_Buffer.GetOwnRange(), attributes);

    wxString plain = text;
    plain.Replace(wxS("\r\n"), wxS("\n"));
    plain.Replace(wxS("\r"), wxS("\n"));
    m_Buffer.ResetAndClearCommands();
    m_Buffer.Clear();
    m_Buffer.AddParagraphs(plain, nullptr);
    m_Buffer.SetDefaultStyle(attributes);
    m_Buffer.BeginBatchUndo(_("Update Text"));
    m_Buffer.SetStyle(m_Buffer.GetOwnRange(), attributes, wxRICHTEXT_SETSTYLE_WITH_UNDO);
    m_Buffer.EndBatchUndo();
    m_Buffer.Invalidate(wxRICHTEXT_ALL);
    m_needsRebuild = true;
}
