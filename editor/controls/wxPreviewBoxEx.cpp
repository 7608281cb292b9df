#include "editor/controls/wxPreviewBoxEx.h"

#include "core/DarkAppearance.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

wxPreviewBoxEx::wxPreviewBoxEx(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                               const wxString& name)
    : wxWindow(parent, id, pos, size, style, name), m_message(_("No preview available")), m_dark(IsDarkMode())
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &wxPreviewBoxEx::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, &wxPreviewBoxEx::OnEraseBackground, this);
}

void wxPreviewBoxEx::SetImage(const wxString& path)
{
    m_image.Destroy();
    OnImageChanged();
    m_image.LoadFile(path);
}

bool wxPreviewBoxEx::CropToSize(int width, int height)
{
    if (!m_image.m_image.IsOk())
        return false;
    const int imageWidth = m_image.m_image.GetWidth();
    const int imageHeight = m_image.m_image.GetHeight();
    const int left = (imageWidth - width) / 2;
    const int top = (imageHeight - height) / 2;
    if (!m_image.Crop(left, top, imageWidth - left, imageHeight - top))
        return false;
    return m_image.SaveFile(m_image.m_fileName);
}

void wxPreviewBoxEx::Draw(wxDC& dc)
{
    const wxSize client = GetClientSize();
    const int W = client.x;
    const int H = client.y;
    const wxColour background = m_dark ? wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOX) : *wxWHITE;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(background));
    dc.DrawRectangle(0, 0, W, H);

    if (m_image.IsOk())
    {
        int w = m_image.m_isSvg ? m_image.m_svgWidth : m_image.m_image.GetWidth();
        int h = m_image.m_isSvg ? m_image.m_svgHeight : m_image.m_image.GetHeight();
        wxRect r(0, 0, W, H);
        if (h != 0 && H != 0)
        {
            const double aspect = static_cast<double>(w) / h;
            if (m_scaleMode == ScaleFitWidth || aspect > static_cast<double>(W) / H)
            {
                r.height = static_cast<int>(W / aspect);
            }
            else
            {
                r.width = static_cast<int>(H * aspect);
                r.y += H - static_cast<int>(r.width / aspect);
            }
        }
        r.x += W / 2 - r.width / 2;
        if (m_scaleMode == ScaleFitInside)
            r.y += H / 2 - r.height / 2;
        r.Deflate(2);

        if (m_frameMode == FrameBlack)
        {
            dc.SetBrush(*wxBLACK_BRUSH);
            dc.DrawRectangle(r);
        }
        else if (m_frameMode == FrameCheckerboard)
        {
            dc.SetBrush(wxBrush(wxColour(192, 192, 192)));
            for (int row = 0; (row + 1) * 8 <= r.height; ++row)
                for (int column = 0; (column + 1) * 8 <= r.width; ++column)
                    if ((row + column) % 2 == 0)
                        dc.DrawRectangle(r.x + column * 8, r.y + row * 8, 8, 8);
        }
        m_image.Draw(dc, r);
        if (m_frameMode != FramePlain)
        {
            m_pictureRect = r;
            if (m_frameMode == FrameBlack)
            {
                dc.SetPen(wxPen(wxColour(192, 192, 192), 1));
                dc.SetBrush(*wxTRANSPARENT_BRUSH);
                dc.DrawRectangle(r);
            }
        }
    }
    else
    {
        dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
        dc.SetTextForeground(m_dark ? wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOXTEXT) : wxColour(170, 170, 170));
        const wxSize extent = dc.GetTextExtent(m_message);
        dc.DrawText(m_message, (W - extent.x) / 2, (H - extent.y) / 2);
    }

    if (m_selected)
    {
        dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT), 1));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(0, 0, W, H);
        dc.DrawRectangle(1, 1, W - 2, H - 2);
    }
}

void wxPreviewBoxEx::OnPaint(wxPaintEvent&)
{
    wxBufferedPaintDC dc(this);
    Draw(dc);
}
