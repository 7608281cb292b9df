// Editing a text in place: where the editor control sits over the object and
// what it starts with. The control itself lives in the editor layer, which
// installs the starter that creates it on the canvas.
#include "document/TessaraDoc.h"
#include "document/TessaraViewBase.h"
#include "objects/text/WebText.h"

#include <wx/mstream.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/richtext/richtextstyles.h>

#include <cmath>

namespace
{
CWebText::InPlaceEditorStarter& Starter()
{
    static CWebText::InPlaceEditorStarter starter;
    return starter;
}
} // namespace

void CWebText::SetInPlaceEditorStarter(InPlaceEditorStarter starter)
{
    Starter() = std::move(starter);
}

void CWebText::OnDoubleClick()
{
    OnDoubleClick(m_view);
}

void CWebText::OnDoubleClick(CTessaraViewBase* view)
{
    if (view && Starter())
        Starter()(this, view);
}

wxRect CWebText::GetInPlaceEditRect()
{
    wxRect r = m_rect;
    if (r.width < 0)
    {
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0)
    {
        r.y += r.height;
        r.height = -r.height;
    }

    const int header = GetHeaderHeight();
    r.y += header;
    r.height -= header;

    const int left = GetPaddingLeft() + GetMarginLeft();
    const int top = GetPaddingTop() + GetMarginTop();
    const int right = GetPaddingRight() + GetMarginRight();
    const int bottom = GetPaddingBottom() + GetMarginBottom();
    if (r.width >= left + right && r.height >= top + bottom)
        r = wxRect(r.x + left, r.y + top, r.width - left - right, r.height - top - bottom);

    const int border = m_borderWidth;
    if (r.width >= border && r.height >= border)
        r = wxRect(r.x + border, r.y + border, r.width - 2 * border, r.height - 2 * border);

    r.width -= 1;
    r.height -= 1;
    return r;
}

wxRect CWebText::ZoomEditRect(const wxRect& rect, int zoom, const wxPoint& scrollPixels)
{
    // Truncated toward zero, as the canvas scales the page.
    const auto scale = [zoom](int value) { return static_cast<int>(static_cast<double>(value) * zoom / 100.0); };
    return wxRect(scale(rect.x) - scrollPixels.x, scale(rect.y) - scrollPixels.y, scale(rect.width),
                  scale(rect.height));
}

void CWebText::LoadIntoEditor(wxRichTextCtrl& editor)
{
    // A text that keeps its height scrolls; a growing one always has room.
    editor.ShowScrollbars(wxSHOW_SB_NEVER, m_FixedEditHeight ? wxSHOW_SB_DEFAULT : wxSHOW_SB_NEVER);

    wxRichTextBuffer& buffer = editor.GetBuffer();
    if (m_document && m_document->GetStyleSheet())
    {
        editor.SetStyleSheet(m_document->GetStyleSheet());
        editor.ApplyStyleSheet(m_document->GetStyleSheet());
    }

    const wxColour background =
        m_useTheme || m_style.BackgroundMode[0] == 2 ? GetParentBackground() : m_style.BackgroundColor[0];
    if (background.IsOk())
        editor.SetBackgroundColour(background);

    wxMemoryOutputStream xml;
    SaveXml(m_Buffer, xml);
    buffer.Clear();
    buffer.ClearStyleStack();
    const size_t length = xml.GetLength();
    if (length > 0)
    {
        wxMemoryBuffer bytes;
        xml.CopyTo(bytes.GetWriteBuf(length), length);
        bytes.UngetWriteBuf(length);
        LoadXml(buffer, bytes.GetData(), bytes.GetDataLen());
    }
    buffer.Invalidate(wxRICHTEXT_ALL);

    editor.Show();
    editor.SetFocus();

    wxRichTextAttr basic = buffer.GetBasicStyle();
    basic.SetParagraphSpacingBefore(0);
    basic.SetParagraphSpacingAfter(0);
    buffer.SetBasicStyle(basic);

    editor.LayoutContent();
    editor.SetInsertionPointEnd();
}
