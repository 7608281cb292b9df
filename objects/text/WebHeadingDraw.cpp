// The heading on the canvas: drawing, measuring its text, sizing in layout
// containers, and the files it publishes.
#include "objects/text/WebHeading.h"

#include "core/AppContext.h"
#include "core/FileHelpers.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "objects/layout/WrappedTextDrawing.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/font.h>

#include <clocale>
#include <cstdlib>
#include <memory>

namespace
{
// The measuring box is this high: a text that needs more counts as 0 high.
const int kMeasureHeight = 999;
} // namespace

wxFont* CWebHeading::CreateOwnFont(int pointSize, bool underline) const
{
    wxFontInfo info(CAppContext::Get().ScaleFontSize(pointSize));
    info.Family(wxFONTFAMILY_DEFAULT)
        .Style(m_italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL)
        .Weight(m_bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL)
        .Underlined(underline)
        .FaceName(m_style.FontName)
        .Encoding(wxFONTENCODING_DEFAULT);
    return new wxFont(info);
}

double CWebHeading::GetLineFactor() const
{
    if (m_LineHeight.empty())
        return 1.0;
    // Read with the C rules whatever the user-interface locale is: leading
    // blanks skipped, trailing text ignored.
    const wxScopedCharBuffer text = m_LineHeight.utf8_str();
    const char* start = text.data();
    char* end = nullptr;
    locale_t classic = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
    double value = 0.0;
    if (classic)
    {
        value = strtod_l(start, &end, classic);
        freelocale(classic);
    }
    else
        value = std::strtod(start, &end);
    return end == start ? 0.0 : value;
}

wxRect CWebHeading::GetTextRect()
{
    wxRect box = m_rect;
    DeflateRect(box, GetMarginLeft(), GetMarginTop(), GetMarginRight(), GetMarginBottom());
    // The border lies once around the text, as in the browser and as
    // MeasureSize counts it.
    DeflateRect(box, GetBorderLeft(0), GetBorderTop(0), GetBorderRight(0), GetBorderBottom(0));
    DeflateRect(box, GetPaddingLeft(), GetPaddingTop(), GetPaddingRight(), GetPaddingBottom());
    return box;
}

void CWebHeading::Draw(wxDC& dc)
{
    wxRect box = m_rect;
    DeflateRect(box, GetMarginLeft(), GetMarginTop(), GetMarginRight(), GetMarginBottom());
    DrawShadowAt(dc, box, false, 0);

    std::unique_ptr<wxFont> font;
    if (HasClassStyle())
        font.reset(GetClassFont());
    if (!font)
        font.reset(CreateOwnFont(GetFontSizeAtBreakpoint(), m_underline));
    dc.SetFont(*font);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(GetEffectiveTextColour(0));

    if (!m_useTheme || m_borderStyle != 0)
    {
        if (!DrawClassBackground(dc, box, -1, 0))
            DrawBackground(dc, box);
    }

    DeflateRect(box, GetBorderLeft(0), GetBorderTop(0), GetBorderRight(0), GetBorderBottom(0));
    DrawShadowAt(dc, box, false, 1);
    const wxRect textBox = GetTextRect();

    if (m_Text == wxS("&nbsp;"))
    {
        dc.SetFont(wxNullFont);
        return;
    }
    wxString text = m_Text;
    if (m_textTransform >= 1 && m_textTransform <= 3)
        ChangeCase(text, m_textTransform);

    int flags = 0;
    if (m_textAlign == 1)
        flags = wxALIGN_CENTER;
    else if (m_textAlign == 2)
        flags = wxALIGN_RIGHT;
    {
        wxDCClipper clipper(dc, textBox);
        DrawWrappedText(dc, text, textBox.x, textBox.y, textBox.width, textBox.height * 2, flags, GetLineFactor());
    }
    dc.SetFont(wxNullFont);
}

wxSize CWebHeading::MeasureSize(int width)
{
    if (width == m_MeasuredWidth && m_MeasuredWidth != 0)
        return m_MeasuredSize;

    wxBitmap bitmap(25, 25);
    wxMemoryDC dc(bitmap);
    std::unique_ptr<wxFont> font(CreateOwnFont(GetFontSizeAtBreakpoint(), false));
    dc.SetFont(*font);

    // The same width as the canvas draws the text in, so that the lines
    // break at the same words.
    const int textWidth = width - GetOwnMarginLeft() - GetOwnMarginRight() - GetPaddingLeft() - GetPaddingRight() -
                          GetBorderLeft(0) - GetBorderRight(0);
    const int textHeight = DrawWrappedText(dc, m_Text, 0, 0, textWidth, kMeasureHeight, 0, GetLineFactor(), false);
    dc.SetFont(wxNullFont);
    dc.SelectObject(wxNullBitmap);

    const int total = GetMarginTop() + textHeight + GetMarginBottom() + GetPaddingTop() + GetPaddingBottom() +
                      GetBorderTop(0) + GetBorderBottom(0);
    m_MeasuredSize = wxSize(width, total);
    m_MeasuredWidth = width;
    return m_MeasuredSize;
}

void CWebHeading::SetRect(const wxRect& rect, CTessaraViewBase* view)
{
    wxRect sized = rect;
    if (m_widthMode == 1 && IsInLayoutContainer())
    {
        const wxSize size = MeasureSize(GetAvailableWidth());
        sized.width = size.x;
        sized.height = size.y;
    }
    CTessaraObject::SetRect(sized, view);
}

bool CWebHeading::WriteFiles(const wxString& outputFolder, bool onlyChanged)
{
    if (onlyChanged && !m_publishPending1)
        return true;
    if (IsFileUrl(m_linkUrl))
        PublishLinkedFile(outputFolder, m_linkUrl);
    WriteBackgroundImage(outputFolder, wxString());
    PublishFile(outputFolder, m_style.BackgroundImage[0]);
    return true;
}
