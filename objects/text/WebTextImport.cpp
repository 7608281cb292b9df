// Filling the rich text of a text object made by the HTML page import.
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "objects/text/WebText.h"

#include <wx/cmdproc.h>
#include <wx/settings.h>

namespace
{
const int kDefaultPointSize = 10;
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

    // Imported text is black whatever the desktop theme's window text is.
    // The face is the page's also when it is not installed here (a web font):
    // the font falls back to a face of the system, the text must not.
    wxRichTextAttr basic = MakeDefaultAttributes(font);
    basic.SetFontFaceName(faceName);
    wxRichTextAttr runs;
    runs.SetFont(font, wxTEXT_ATTR_FONT & ~wxTEXT_ATTR_FONT_PIXEL_SIZE);
    runs.SetFontFaceName(faceName);
    runs.SetTextColour(textColour);

    wxRichTextBuffer& buffer = object->m_Buffer;
    buffer.SetMargins(0);
    buffer.SetBasicStyle(basic);
    buffer.SetDefaultStyle(wxRichTextAttr());
    buffer.Reset();

    buffer.BeginStyle(runs);
    wxString plain = text;
    plain.Replace(wxS("\r\n"), wxS("\n"));
    plain.Replace(wxS("\r"), wxS("\n"));
    if (!plain.empty())
        buffer.InsertTextWithUndo(0, plain, nullptr, wxRICHTEXT_INSERT_WITH_PREVIOUS_PARAGRAPH_STYLE);
    buffer.EndStyle();
    // The import is no edit the user could undo.
    buffer.GetCommandProcessor()->ClearCommands();
    // Named styles that the text takes later are the document's.
    if (document)
        buffer.SetStyleSheet(document->GetStyleSheet());
    buffer.Invalidate(wxRICHTEXT_ALL);
}
