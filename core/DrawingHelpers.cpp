#include "core/DrawingHelpers.h"

#include "core/AppContext.h"

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/rawbmp.h>
#include <wx/region.h>

#include <cmath>
#include <cstdlib>
#include <vector>

void FillRect(wxDC& dc, const wxRect& rect, const wxColour& colour)
{
    dc.SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(rect);
}

void DrawImageScaled(wxDC& dc, const wxImage& image, const wxRect& rect)
{
    if (!image.IsOk() || rect.width <= 0 || rect.height <= 0)
        return;
    const wxBitmap bitmap(image.Scale(rect.width, rect.height, wxIMAGE_QUALITY_NORMAL), wxBITMAP_SCREEN_DEPTH, 1.0);
    dc.DrawBitmap(bitmap, rect.x, rect.y, false);
}

void BlitBitmapToRect(wxDC& dc, const wxBitmap& bitmap, const wxRect& rect, bool stretch)
{
    if (!bitmap.IsOk())
        return;
    wxMemoryDC source;
    source.SelectObjectAsSource(bitmap);
    if (stretch)
        dc.StretchBlit(rect.x, rect.y, rect.width, rect.height, &source, 0, 0, bitmap.GetWidth(), bitmap.GetHeight(),
                       wxCOPY, false);
    else
        dc.Blit(rect.x, rect.y, bitmap.GetWidth(), bitmap.GetHeight(), &source, 0, 0, wxCOPY, false);
    source.SelectObject(wxNullBitmap);
}

void FillRectWithBitmap(wxDC& dc, const wxBitmap& bitmap, const wxRect& rect)
{
    if (!bitmap.IsOk() || bitmap.GetHeight() <= 0 || rect.width <= 0 || rect.height <= 0)
        return;

    wxRect previous;
    const bool hadClipping = dc.GetClippingBox(previous);
    const wxRect previousDevice(dc.LogicalToDevice(previous.GetTopLeft()), dc.LogicalToDeviceRel(previous.GetSize()));
    dc.SetClippingRegion(rect);

    const double bitmapAspect = double(bitmap.GetWidth()) / double(bitmap.GetHeight());
    const double rectAspect = double(rect.width) / double(rect.height);
    int drawnWidth, drawnHeight;
    if (rectAspect > bitmapAspect)
    {
        drawnWidth = rect.width;
        drawnHeight = int(rect.width / bitmapAspect);
    }
    else
    {
        drawnHeight = rect.height;
        drawnWidth = int(rect.height * bitmapAspect);
    }
    const int x = rect.x + (rect.width - drawnWidth) / 2;
    const int y = rect.y + (rect.height - drawnHeight) / 2;

    wxMemoryDC source;
    source.SelectObjectAsSource(bitmap);
    dc.StretchBlit(x, y, drawnWidth, drawnHeight, &source, 0, 0, bitmap.GetWidth(), bitmap.GetHeight(), wxCOPY, false);
    source.SelectObject(wxNullBitmap);

    dc.DestroyClippingRegion();
    if (hadClipping)
        dc.SetDeviceClippingRegion(wxRegion(previousDevice));
}

wxBitmap& BitmapFromPngData(wxBitmap& bitmap, const void* data, size_t size)
{
    wxImage image;
    if (data && size > 0)
    {
        wxLogNull quiet;
        wxMemoryInputStream stream(data, size);
        if (!image.LoadFile(stream, wxBITMAP_TYPE_PNG))
            image.Destroy();
    }
    if (!image.IsOk())
    {
        bitmap = wxNullBitmap;
        return bitmap;
    }
    if (!image.HasAlpha())
        image.InitAlpha();
    bitmap = wxBitmap(image, wxBITMAP_SCREEN_DEPTH, 1.0);
    return bitmap;
}

wxBitmap BitmapFromPngData(const void* data, size_t size)
{
    wxBitmap bitmap;
    BitmapFromPngData(bitmap, data, size);
    return bitmap;
}

bool LoadBitmapWithAlpha(wxBitmap& bitmap, const wxString& path)
{
    if (path.empty() || !wxFileName::FileExists(path))
        return false;
    wxImage image;
    {
        wxLogNull quiet;
        if (!image.LoadFile(path, wxBITMAP_TYPE_ANY, -1) || !image.IsOk())
            return false;
    }
    if (image.HasMask() && !image.HasAlpha())
        image.InitAlpha();
    bitmap = wxBitmap(image, wxBITMAP_SCREEN_DEPTH, 1.0);
    return true;
}

void SetLightGreyMask(wxBitmap& bitmap)
{
    if (bitmap.IsOk())
        bitmap.SetMask(new wxMask(bitmap, wxColour(192, 192, 192)));
}

void CopyBitmapPixels(wxBitmap& destination, const wxBitmap& source, int sourceX, int sourceY, int destX, int destY,
                      int width, int height)
{
    if (!destination.IsOk() || !source.IsOk() || width <= 0 || height <= 0)
        return;

    // Clip the block to both bitmaps.
    if (sourceX < 0)
    {
        width += sourceX;
        destX -= sourceX;
        sourceX = 0;
    }
    if (sourceY < 0)
    {
        height += sourceY;
        destY -= sourceY;
        sourceY = 0;
    }
    if (destX < 0)
    {
        width += destX;
        sourceX -= destX;
        destX = 0;
    }
    if (destY < 0)
    {
        height += destY;
        sourceY -= destY;
        destY = 0;
    }
    width = std::min({width, source.GetWidth() - sourceX, destination.GetWidth() - destX});
    height = std::min({height, source.GetHeight() - sourceY, destination.GetHeight() - destY});
    if (width <= 0 || height <= 0)
        return;

    wxBitmap sourceRef = source; // pixel access needs a non-const bitmap; reading does not unshare
    wxAlphaPixelData from(sourceRef);
    wxAlphaPixelData to(destination);
    if (!from || !to)
        return;

    wxAlphaPixelData::Iterator fromRow(from);
    wxAlphaPixelData::Iterator toRow(to);
    fromRow.Offset(from, sourceX, sourceY);
    toRow.Offset(to, destX, destY);
    for (int y = 0; y < height; ++y)
    {
        wxAlphaPixelData::Iterator f = fromRow;
        wxAlphaPixelData::Iterator t = toRow;
        for (int x = 0; x < width; ++x, ++f, ++t)
        {
            t.Red() = f.Red();
            t.Green() = f.Green();
            t.Blue() = f.Blue();
            t.Alpha() = f.Alpha();
        }
        fromRow.OffsetY(from, 1);
        toRow.OffsetY(to, 1);
    }
    // On GTK a bitmap with 32-bit pixel access always uses its alpha channel.
}

void StretchBitmapHorizontally(wxBitmap& destination, const wxBitmap& source, int newWidth)
{
    if (destination.IsOk() && destination.GetWidth() == newWidth)
        return;
    if (!source.IsOk() || newWidth <= 0)
        return;
    if (!destination.Create(newWidth, source.GetHeight(), source.GetDepth()) || !destination.IsOk())
        return;

    const int sourceHeight = source.GetHeight();
    const int half = source.GetWidth() / 2;
    const int end = newWidth - half;

    if (source.HasAlpha())
    {
        CopyBitmapPixels(destination, source, 0, 0, 0, 0, half, sourceHeight);
        CopyBitmapPixels(destination, source, half, 0, end, 0, half, sourceHeight);
        for (int x = half; x < end; x += 4)
            CopyBitmapPixels(destination, source, half - 2, 0, x, 0, 4, sourceHeight);
        return;
    }

    wxMemoryDC from;
    from.SelectObjectAsSource(source);
    wxMemoryDC to(destination);
    to.SetBackground(wxBrush(wxColour(255, 255, 255, 255), wxBRUSHSTYLE_SOLID));
    to.Clear();
    to.Blit(0, 0, half, sourceHeight, &from, 0, 0, wxCOPY, false);
    to.Blit(end, 0, half, sourceHeight, &from, half, 0, wxCOPY, false);
    for (int x = half; x < end; x += 4)
        to.Blit(x, 0, 4, sourceHeight, &from, half - 2, 0, wxCOPY, false);
    to.SelectObject(wxNullBitmap);
    from.SelectObject(wxNullBitmap);
}

void DrawTextBadge(wxDC& dc, const wxString& text, const wxColour& textColour, const wxColour& fillColour,
                   const wxRect& rect, const wxString& faceName, int fontSize)
{
    const int points = std::max(1, CAppContext::Get().ScaleFontSize(std::abs(fontSize)));
    const wxFont font(points, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, faceName,
                      wxFONTENCODING_DEFAULT);
    dc.SetFont(font);

    wxCoord textWidth = 0, textHeight = 0;
    dc.GetTextExtent(text, &textWidth, &textHeight);
    const wxRect badge(rect.x + rect.width - textWidth - 9, rect.y, textWidth + 8, textHeight + 4);

    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(fillColour, wxBRUSHSTYLE_SOLID));
    dc.DrawRoundedRectangle(badge, 4);
    dc.SetTextForeground(textColour);
    dc.DrawLabel(text, wxNullBitmap, badge, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL);
}

void ImageAlphaToBlurBuffer(const wxImage& image, uint64_t* buffer, double factor)
{
    if (!buffer || !image.IsOk() || !image.HasAlpha())
        return;
    const unsigned char* alpha = image.GetAlpha();
    const size_t count = size_t(image.GetWidth()) * size_t(image.GetHeight());
    for (size_t i = 0; i < count; ++i)
    {
        const double value = std::round(256.0 * alpha[i] * factor); // halves away from zero
        buffer[i] = value > 0 ? uint64_t(value) : 0;
    }
}

namespace
{
// One running-sum pass: out[i] = (in[i - (g - 1 - reach)] + ... + in[i + reach]) / g, values outside
// the sequence counting as 0.
void BoxPass(const uint64_t* in, uint64_t* out, size_t count, size_t window, size_t reach)
{
    const size_t left = window - 1 - reach;
    uint64_t sum = 0;
    for (size_t k = 0; k <= reach && k < count; ++k)
        sum += in[k];
    for (size_t i = 0; i < count; ++i)
    {
        out[i] = sum / window;
        if (i + reach + 1 < count)
            sum += in[i + reach + 1];
        if (i >= left)
            sum -= in[i - left];
    }
}
} // namespace

void BoxBlur(uint64_t* buffer, int width, int height, int windowSize)
{
    if (!buffer || windowSize < 2 || width <= 0 || height <= 0)
        return;
    const size_t window = windowSize == 2 ? 3 : size_t(windowSize);
    const size_t count = size_t(width) * size_t(height);
    if (count < window)
        return;
    const size_t o = window / 2;
    const size_t t = window % 2 ? o : o - 1;

    std::vector<uint64_t> scratch(count);
    uint64_t* other = scratch.data();

    // Along the rows, the whole buffer as one sequence.
    BoxPass(buffer, other, count, window, o);
    BoxPass(other, buffer, count, window, t);
    BoxPass(buffer, other, count, window, o);
    BoxPass(other, buffer, count, window, t);

    // Along the columns: transpose into column order, blur, transpose back.
    const size_t w = size_t(width), h = size_t(height);
    for (size_t y = 0; y < h; ++y)
        for (size_t x = 0; x < w; ++x)
            other[x * h + y] = buffer[y * w + x];
    BoxPass(other, buffer, count, window, t);
    BoxPass(buffer, other, count, window, o);
    BoxPass(other, buffer, count, window, t);
    BoxPass(buffer, other, count, window, o);
    for (size_t y = 0; y < h; ++y)
        for (size_t x = 0; x < w; ++x)
            buffer[y * w + x] = other[x * h + y];
}

void BlurBufferToShadowImage(wxImage& image, const uint64_t* buffer, const wxColour& colour)
{
    if (!buffer || !image.IsOk() || !image.HasAlpha())
        return;
    unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    const size_t count = size_t(image.GetWidth()) * size_t(image.GetHeight());
    const unsigned char red = colour.Red(), green = colour.Green(), blue = colour.Blue();
    for (size_t i = 0; i < count; ++i)
    {
        alpha[i] = buffer[i] >= 65280 ? 255 : static_cast<unsigned char>(buffer[i] / 256);
        rgb[3 * i] = red;
        rgb[3 * i + 1] = green;
        rgb[3 * i + 2] = blue;
    }
}

namespace
{
// Appends the points of a quarter ellipse inside a box of size x size at (left, top), from one angle
// to another (degrees, counter-clockwise from the positive x axis, y pointing up as on paper).
void AppendArc(std::vector<wxPoint>& points, int left, int top, int size, double fromDegrees, double toDegrees)
{
    const double radius = size / 2.0;
    const double centreX = left + radius;
    const double centreY = top + radius;
    const int steps = std::max(2, int(radius / 2));
    for (int i = 0; i <= steps; ++i)
    {
        const double angle = (fromDegrees + (toDegrees - fromDegrees) * i / steps) * M_PI / 180.0;
        points.emplace_back(int(std::lround(centreX + radius * std::cos(angle))),
                            int(std::lround(centreY - radius * std::sin(angle))));
    }
}
} // namespace

void ClipToRoundedRect(wxDC& dc, const wxRect& rect, int cornerSize)
{
    if (cornerSize < 3)
        return;
    const int a = cornerSize;
    const int x = rect.x, y = rect.y, w = rect.width, h = rect.height;
    std::vector<wxPoint> points;
    AppendArc(points, x, y, a, 90, 180);                  // top left
    AppendArc(points, x, y + h - a, a, 180, 270);         // bottom left
    AppendArc(points, x + w - a, y + h - a, a, 270, 360); // bottom right
    AppendArc(points, x + w - a, y, a, 0, 90);            // top right
    for (wxPoint& point : points)
        point = wxPoint(dc.LogicalToDeviceX(point.x), dc.LogicalToDeviceY(point.y));
    dc.SetDeviceClippingRegion(wxRegion(points.size(), points.data(), wxODDEVEN_RULE));
}
