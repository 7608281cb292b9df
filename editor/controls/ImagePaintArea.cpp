#include "editor/controls/ImagePaintArea.h"

#include "core/MaskPainting.h"

CImagePaintArea::CImagePaintArea(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                                 const wxString& name)
    : wxPreviewBoxEx(parent, id, pos, size, style, name)
{
    Bind(wxEVT_MOTION, &CImagePaintArea::OnMotion, this);
    Bind(wxEVT_LEFT_DOWN, &CImagePaintArea::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CImagePaintArea::OnLeftUp, this);
    Bind(wxEVT_SET_CURSOR, &CImagePaintArea::OnSetCursor, this);
    Bind(wxEVT_SIZE, &CImagePaintArea::OnSize, this);
}

void CImagePaintArea::PushUndo()
{
    if (!HasImage())
        return;
    while (m_undo.size() >= UndoDepth)
        m_undo.pop_front();
    m_undo.push_back(m_image.m_image.GetImage().Copy());
}

void CImagePaintArea::Undo()
{
    if (m_undo.empty())
        return;
    m_image.Destroy();
    m_image.m_image = m_undo.back();
    m_undo.pop_back();
}

void CImagePaintArea::PictureChanged()
{
    m_image.ClearCache();
    Refresh();
    Update();
}

void CImagePaintArea::PaintAt(const wxPoint& point)
{
    wxImage& image = m_image.m_image.GetImage();
    if (!image.IsOk() || m_pictureRect.width <= 0 || m_pictureRect.height <= 0)
        return;
    const double scale = static_cast<double>(image.GetWidth()) / m_pictureRect.width;
    EraseBrushSpot(image, point.x - m_pictureRect.x, point.y - m_pictureRect.y, scale, m_brushSize);
    PictureChanged();
}

void CImagePaintArea::FloodFillAt(const wxPoint& point)
{
    PushUndo();
    wxImage& image = m_image.m_image.GetImage();
    if (!image.IsOk() || m_pictureRect.width <= 0 || m_pictureRect.height <= 0)
        return;
    if (!image.HasAlpha())
        image.InitAlpha();
    const int x =
        static_cast<int>(static_cast<double>(point.x - m_pictureRect.x) * image.GetWidth() / m_pictureRect.width);
    const int y =
        static_cast<int>(static_cast<double>(point.y - m_pictureRect.y) * image.GetHeight() / m_pictureRect.height);
    if (!FloodFillTransparent(image, x, y, m_brushSize))
        return;
    PictureChanged();
}

bool CImagePaintArea::CanPaintAt(const wxPoint& point) const
{
    return m_brushSize != 0 && HasImage() && m_pictureRect.Contains(point);
}

void CImagePaintArea::OnLeftDown(wxMouseEvent& event)
{
    if (!CanPaintAt(event.GetPosition()))
    {
        event.Skip();
        return;
    }
    if (m_tool == ToolFloodFill)
    {
        FloodFillAt(event.GetPosition());
    }
    else
    {
        PushUndo();
        PaintAt(event.GetPosition());
    }
    event.Skip();
}

void CImagePaintArea::OnMotion(wxMouseEvent& event)
{
    if (event.LeftIsDown() && m_tool == ToolDraw && m_brushSize > 0 && HasImage())
        PaintAt(event.GetPosition());
    event.Skip();
}

void CImagePaintArea::OnLeftUp(wxMouseEvent& event)
{
    if (m_tool == ToolDraw && m_brushSize > 0 && HasImage())
        PaintAt(event.GetPosition());
    event.Skip();
}

void CImagePaintArea::OnSetCursor(wxSetCursorEvent& event)
{
    if (CanPaintAt(wxPoint(event.GetX(), event.GetY())))
        event.SetCursor(wxCursor(wxCURSOR_PENCIL));
    else
        event.Skip();
}

void CImagePaintArea::OnSize(wxSizeEvent& event)
{
    Refresh();
    event.Skip();
}
