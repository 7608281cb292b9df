// Filling and measuring the rich text of a text object made by the HTML page
// import.
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "objects/text/WebText.h"

#include <wx/cmdproc.h>
#include <wx/settings.h>

#include <algorithm>

namespace
{
const int kDefaultPointSize = 10;
const int kFreeHeight = 9999;
const int kHeightWithoutLayout = 10;
} // namespace

void CWebText::ImportHtml(CWebText* object, const wxString& text, CTessaraDoc* document, CTessaraPageItem* pageItem)
{
    if (!object)
        return;

    wxString faceName = wxS("Arial");
    int pointSize = kDefaultPointSize;
    wxColour textColour = *wxBLACK;
    if (pageItem)
    {
        const CTessaraStyle& pageStyle = pageItem->m_page.m_style;
        if (!pageStyle.FontName.empty())
            faceName = pageStyle.FontName;
        if (pageStyle.FontSize > 0)
            pointSize = pageStyle.FontSize;
        if (pageStyle.TextColor[0].IsOk())
            textColour = pageStyle.TextColor[0];
    }

    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.SetFaceName(faceName);
    font.SetPointSize(pointSize);

    wxRichTextAttr basic;
    basic.SetFont(font, wxTEXT_ATTR_FONT & ~wxTEXT_ATTR_FONT_PIXEL_SIZE);
    basic.SetTextColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    basic.SetAlignment(wxTEXT_ALIGNMENT_LEFT);
    basic.SetParagraphSpacingBefore(0);
    basic.SetParagraphSpacingAfter(0);

    wxRichTextBuffer& buffer = object->m_Buffer;
    buffer.SetMargins(0);
    buffer.SetBasicStyle(basic);
    buffer.SetDefaultStyle(wxRichTextAttr());
    buffer.Reset();

    buffer.BeginFont(font);
    buffer.BeginTextColour(textColour);
    wxString plain = text;
    plain.Replace(wxS("\r\n"), wxS("\n"));
    plain.Replace(wxS("\r"), wxS("\n"));
    if (!plain.empty())
        buffer.InsertTextWithUndo(0, plain, nullptr, wxRICHTEXT_INSERT_WITH_PREVIOUS_PARAGRAPH_STYLE);
    buffer.EndTextColour();
    buffer.EndFont();
    // The import is no edit the user could undo.
    buffer.GetCommandProcessor()->ClearCommands();
    buffer.Invalidate(wxRICHTEXT_ALL);
}

wxSize CWebText::GetTextHeight(wxDC& dc, int width)
{
    const wxRect area(0, 0, std::max(width, 1), kFreeHeight);
    wxRichTextDrawingContext context(&m_Buffer);
    m_Buffer.Invalidate(wxRICHTEXT_ALL);
    int height = kHeightWithoutLayout;
    if (m_Buffer.Layout(dc, context, area, area, wxRICHTEXT_FIXED_WIDTH))
        height = m_Buffer.GetCachedSize().y;

    const CTessaraStyle& style = m_style;
    height += std::max(style.PaddingTop, 0) + std::max(style.PaddingBottom, 0);
    m_ContentHeight = height;
    const int padding = std::max(style.PaddingLeft, 0) + std::max(style.PaddingRight, 0);
    return wxSize(std::max(padding, 2), height);
}
