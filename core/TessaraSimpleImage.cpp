#include "core/TessaraSimpleImage.h"

#include <wx/dcmemory.h>
#include <wx/filename.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{
enum class RepeatMode
{
    Both,
    X,
    Y,
    None,
    SlidingDoor
};

RepeatMode ParseRepeat(const wxString& repeat)
{
    RepeatMode mode = RepeatMode::Both;
    if (repeat == "repeat-x")
        mode = RepeatMode::X;
    else if (repeat == "repeat-y")
        mode = RepeatMode::Y;
    if (repeat == "no-repeat")
        mode = RepeatMode::None;
    else if (repeat == "sliding-door")
        mode = RepeatMode::SlidingDoor;
    return mode;
}

// The leading integer of a text, 0 when it does not start with a number.
long LeadingInt(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return std::strtol(utf8.data(), nullptr, 10);
}

// The start of the picture along one axis. last is the last column (row) of
// the canvas, size the picture's width (height); tiles says whether the mode
// repeats along this axis.
int64_t StartPosition(const wxString& position, const char* nearName, const char* farName, int last, int size,
                      bool tiles)
{
    if (position == nearName)
        return 0;
    int64_t start;
    if (position == "center")
        start = last / 2 - size / 2;
    else if (position == farName)
        start = int64_t(last) - size;
    else if (position.Contains("%"))
    {
        wxString number = position;
        number.Replace("%", "");
        const float p = float(LeadingInt(number));
        const float whole = float(last) * p / 100.0f;
        const float picture = float(int64_t(float(size) * p)) / 100.0f;
        start = int64_t(whole) - int64_t(picture);
    }
    else
        start = LeadingInt(position);

    // A repeating axis starts its tiles at or left of (above) the edge.
    if (tiles && start > 0)
        start -= ((start + size - 1) / size) * size;
    return start;
}

// The first tile start, stepping from start by size, whose tile still
// reaches into the canvas (tiles entirely before the edge paste nothing).
int64_t FirstVisible(int64_t start, int size)
{
    if (start + size <= 0)
        start += ((-start) / size) * size;
    return start;
}
} // namespace

CTessaraSimpleImage::~CTessaraSimpleImage()
{
    DropCache();
}

void CTessaraSimpleImage::DropCache()
{
    delete m_cacheBitmap;
    m_cacheBitmap = nullptr;
}

void CTessaraSimpleImage::Destroy()
{
    DropCache();
    m_image.Destroy();
}

bool CTessaraSimpleImage::LoadFile(const wxString& fileName)
{
    Destroy();
    if (fileName.empty() || !wxFileName::FileExists(fileName))
        return false;
    if (!m_image.LoadFile(fileName, wxBITMAP_TYPE_ANY))
        m_image.Destroy();
    return m_image.IsOk();
}

void CTessaraSimpleImage::Draw(wxDC& dc, const wxRect& rect, const wxString& positionX, const wxString& positionY,
                               const wxString& repeat, const wxColour& background)
{
    if (rect.width <= 0 || rect.height <= 0)
        return;
    const wxRect local(0, 0, rect.width, rect.height);

    wxBitmap surface;
    if (m_image.IsOk() && m_image.HasAlpha())
    {
        wxImage transparent(rect.width, rect.height, false);
        transparent.SetRGB(wxRect(0, 0, rect.width, rect.height), 255, 255, 255);
        transparent.SetAlpha();
        std::memset(transparent.GetAlpha(), 0, size_t(rect.width) * size_t(rect.height));
        surface = wxBitmap(transparent, wxBITMAP_SCREEN_DEPTH, 1.0);
    }
    else
        surface.Create(rect.width, rect.height, wxBITMAP_SCREEN_DEPTH);
    if (!surface.IsOk())
        return;

    wxMemoryDC memory(surface);
    ComposeBackground(memory, local, positionX, positionY, repeat, background);
    dc.Blit(rect.x, rect.y, rect.width, rect.height, &memory, 0, 0, wxCOPY, false);
    memory.SelectObject(wxNullBitmap);
}

void CTessaraSimpleImage::ComposeBackground(wxDC& dc, const wxRect& rect, const wxString& positionX,
                                            const wxString& positionY, const wxString& repeat,
                                            const wxColour& background)
{
    const int width = rect.width, height = rect.height;
    if (width <= 0 || height <= 0)
        return;
    if (m_cacheBitmap && m_cacheRect.width == width && m_cacheRect.height == height)
    {
        dc.DrawBitmap(*m_cacheBitmap, rect.x, rect.y, false);
        return;
    }
    DropCache();

    wxImage canvas(width, height, true);
    if (!canvas.IsOk())
        return;
    canvas.SetAlpha();
    const size_t pixels = size_t(width) * size_t(height);
    std::memset(canvas.GetAlpha(), 255, pixels);
    if (background.IsOk())
    {
        canvas.SetRGB(wxRect(0, 0, width, height), background.Red(), background.Green(), background.Blue());
        std::memset(canvas.GetAlpha(), background.Alpha(), pixels);
    }

    const RepeatMode mode = ParseRepeat(repeat);
    const int right = width - 1, bottom = height - 1;
    const int iw = m_image.IsOk() ? m_image.GetWidth() : 0;
    const int ih = m_image.IsOk() ? m_image.GetHeight() : 0;
    if (m_image.IsOk() && (iw > 1 || ih > 1))
    {
        const bool tilesX = mode == RepeatMode::Both || mode == RepeatMode::X || mode == RepeatMode::SlidingDoor;
        const bool tilesY = mode == RepeatMode::Both || mode == RepeatMode::Y || mode == RepeatMode::SlidingDoor;
        const int64_t x = StartPosition(positionX, "left", "right", right, iw, tilesX);
        const int64_t y = StartPosition(positionY, "top", "bottom", bottom, ih, tilesY);
        // Starts beyond the canvas paste nothing; the ones kept fit in an int.
        auto paste = [&](int64_t px, int64_t py)
        {
            if (px <= right && py <= bottom && px + iw > 0 && py + ih > 0)
                canvas.Paste(m_image, int(px), int(py), wxIMAGE_ALPHA_BLEND_OVER);
        };
        switch (mode)
        {
        case RepeatMode::Both:
            for (int64_t py = FirstVisible(y, ih); py <= bottom; py += ih)
                for (int64_t px = FirstVisible(x, iw); px <= right; px += iw)
                    paste(px, py);
            break;
        case RepeatMode::X:
            if (y <= bottom)
                for (int64_t px = FirstVisible(x, iw); px <= right; px += iw)
                    paste(px, y);
            break;
        case RepeatMode::Y:
            if (x <= right)
                for (int64_t py = FirstVisible(y, ih); py <= bottom; py += ih)
                    paste(x, py);
            break;
        case RepeatMode::None:
            paste(x, y);
            break;
        case RepeatMode::SlidingDoor:
            paste(0, 0);
            paste(iw / 2 - 1, 0);
            break;
        }
    }

    m_cacheRect = rect;
    m_cacheBitmap = new wxBitmap(canvas, wxBITMAP_SCREEN_DEPTH, 1.0);
    dc.DrawBitmap(*m_cacheBitmap, rect.x, rect.y, false);
}
