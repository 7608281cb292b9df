#include "objects/BackgroundPainter.h"

#include "core/AppContext.h"
#include "core/GradientTypes.h"
#include "core/TessaraImage.h"
#include "core/TextHelpers.h"
#include "objects/shapes/GradientBrush.h"
#include "objects/shapes/WebShape.h"

#include <wx/bmpbndl.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/log.h>

#include <algorithm>
#include <memory>

namespace
{

const int kMaxSide = 32767;

bool IsOpaque(const wxColour& colour)
{
    return colour.IsOk() && colour.Alpha() == 255;
}

// Half the border width, by which the frame lies inside the rectangle.
double BorderInset(int width)
{
    return width == 1 ? 0.0 : width / 2.0;
}

wxPen BorderPen(int width, const wxColour& colour, int style, int radius)
{
    wxPen pen(colour.IsOk() ? colour : *wxBLACK, width,
              style == 1   ? wxPENSTYLE_DOT
              : style == 2 ? wxPENSTYLE_SHORT_DASH
                           : wxPENSTYLE_SOLID);
    pen.SetJoin(radius > 0 ? wxJOIN_ROUND : wxJOIN_MITER);
    return pen;
}

void DrawDirectBorder(wxDC& dc, const wxRect& rect, int width, const wxColour& colour, int style, int radius)
{
    if (width <= 0)
        return;
    const double half = BorderInset(width);
    dc.SetPen(BorderPen(width, colour, style, radius));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    const wxRect frame(static_cast<int>(rect.x + half), static_cast<int>(rect.y + half),
                       static_cast<int>(rect.width - 2 * half), static_cast<int>(rect.height - 2 * half));
    if (radius > 0)
        dc.DrawRoundedRectangle(frame, radius);
    else
        dc.DrawRectangle(frame);
}

void DrawGraphicsBorder(wxGraphicsContext* gc, const wxRect& rect, int width, const wxColour& colour, int style,
                        int radius)
{
    if (width <= 0)
        return;
    const double half = BorderInset(width);
    wxGraphicsPath frame = gc->CreatePath();
    const double x = rect.x + half, y = rect.y + half;
    const double w = rect.width - 2 * half - 1, h = rect.height - 2 * half - 1;
    if (radius > 0)
        frame.AddRoundedRectangle(x, y, w, h, radius);
    else
        frame.AddRectangle(x, y, w, h);
    gc->SetPen(BorderPen(width, colour, style, radius));
    gc->SetBrush(*wxTRANSPARENT_BRUSH);
    gc->StrokePath(frame);
}

// The leading integer of a size word ("50%" gives 50).
int LeadingInt(const wxString& word)
{
    long value = 0;
    size_t i = 0;
    wxString digits;
    if (i < word.length() && (word[i] == '-' || word[i] == '+'))
        digits += word[i++];
    while (i < word.length() && word[i] >= '0' && word[i] <= '9')
        digits += word[i++];
    digits.ToLong(&value);
    return static_cast<int>(value);
}

// The scale of one side from one word of a two-word size text.
double WordScale(const wxString& word, int area, int picture)
{
    if (word.Contains(wxS("px")))
        return static_cast<double>(LeadingInt(word)) / picture;
    if (word.Contains(wxS("%")))
        return static_cast<double>(LeadingInt(word)) * area / 100.0 / picture;
    return 1.0;
}

// The scale factors of the picture from the CSS background-size text.
void SizeScale(const wxString& size, int areaW, int areaH, int w, int h, double& sx, double& sy)
{
    sx = sy = 1.0;
    if (w == 0 || h == 0 || size.empty())
        return;
    if (size == wxS("cover") || size == wxS("parallax") || size == wxS("fixed"))
    {
        sx = sy = std::max(static_cast<double>(areaW) / w, static_cast<double>(areaH) / h);
        return;
    }
    if (size == wxS("contain"))
    {
        sx = sy = static_cast<double>(areaW) / w;
        if (h * sx > areaH)
            sx = sy = static_cast<double>(areaH) / h;
        return;
    }
    const int blank = size.Find(' ');
    if (blank == wxNOT_FOUND)
        return;
    wxString first = size.Left(size_t(blank)).Trim().Trim(false);
    wxString second = size.Mid(size_t(blank) + 1).Trim().Trim(false);
    first.Replace(wxS("'"), wxString());
    second.Replace(wxS("'"), wxString());
    if (first.empty() || second.empty() || second.Contains(wxS(" ")))
        return;
    sx = WordScale(first, areaW, w);
    sy = WordScale(second, areaH, h);
}

// Where the first tile starts along one side, and how far tiles must reach.
void TileStart(int alignment, bool repeats, int area, int tile, int& start, int& cover)
{
    start = 0;
    cover = area;
    if (alignment == 1)
    {
        if (!repeats)
            start = area / 2 - tile / 2;
        else
        {
            start = area / 2 + tile - tile / 2;
            while (start > 0)
                start -= tile;
            cover += tile;
        }
    }
    else if (alignment == 2)
    {
        if (!repeats)
            start = area - tile - 1;
        else
        {
            start = area - 1;
            while (start > 0)
                start -= tile;
            cover += tile;
        }
    }
}

} // namespace

wxBitmap* LoadBackgroundPicture(const wxString& path)
{
    const double factor = CAppContext::Get().GetContentScaleFactor();
    wxImage image;
    if (path.Lower().Contains(wxS(".svg")))
    {
        const wxBitmapBundle bundle = wxBitmapBundle::FromSVGFile(path, wxSize(512, 512));
        if (!bundle.IsOk())
            return nullptr;
        image = bundle.GetBitmap(wxSize(512, 512)).ConvertToImage();
    }
    else
    {
        wxLogNull quiet;
        if (!image.LoadFile(path, wxBITMAP_TYPE_ANY))
            return nullptr;
    }
    if (!image.IsOk())
        return nullptr;
    if (!image.HasAlpha())
        image.InitAlpha();
    if (factor != 1.0)
        image.Rescale(std::max(1, static_cast<int>(image.GetWidth() * factor)),
                      std::max(1, static_cast<int>(image.GetHeight() * factor)), wxIMAGE_QUALITY_HIGH);
    wxBitmap* bitmap = new wxBitmap(image, 32);
    bitmap->SetScaleFactor(factor);
    return bitmap;
}

// The picture is scaled once and its tiles copied at whole device pixels, so
// that tiles meet without seams and reach the edges fully.
wxBitmap TileBackgroundPicture(const wxBitmap& picture, int areaW, int areaH, int hAlign, int vAlign, int repeat,
                               const wxString& size)
{
    const double factor = picture.GetScaleFactor() > 0 ? picture.GetScaleFactor() : 1.0;
    wxImage canvas(std::max(1, static_cast<int>(areaW * factor)), std::max(1, static_cast<int>(areaH * factor)));
    canvas.InitAlpha();
    std::fill_n(canvas.GetAlpha(), size_t(canvas.GetWidth()) * size_t(canvas.GetHeight()), 0);

    int w = static_cast<int>(picture.GetLogicalWidth());
    int h = static_cast<int>(picture.GetLogicalHeight());
    double sx = 1.0, sy = 1.0;
    SizeScale(size, areaW, areaH, w, h, sx, sy);
    if (sx != 1.0 || sy != 1.0)
    {
        w = static_cast<int>(w * sx);
        h = static_cast<int>(h * sy);
    }
    const int tileW = static_cast<int>(w * factor);
    const int tileH = static_cast<int>(h * factor);
    if (w > 0 && h > 0 && tileW > 0 && tileH > 0)
    {
        wxImage tile = picture.ConvertToImage();
        if (!tile.HasAlpha())
            tile.InitAlpha();
        if (tile.GetWidth() != tileW || tile.GetHeight() != tileH)
            tile.Rescale(tileW, tileH, wxIMAGE_QUALITY_HIGH);
        const bool repeatX = repeat != 2 && repeat != 3;
        const bool repeatY = repeat != 1 && repeat != 3;
        int x0 = 0, y0 = 0, coverW = areaW, coverH = areaH;
        TileStart(hAlign, repeatX, areaW, w, x0, coverW);
        TileStart(vAlign, repeatY, areaH, h, y0, coverH);
        for (int y = 0; y < coverH - 1; y += h)
        {
            for (int x = 0; x < coverW - 1; x += w)
            {
                canvas.Paste(tile, static_cast<int>((x0 + x) * factor), static_cast<int>((y0 + y) * factor));
                if (!repeatX)
                    break;
            }
            if (!repeatY)
                break;
        }
    }
    wxBitmap tiled(canvas, 32);
    tiled.SetScaleFactor(factor);
    return tiled;
}

namespace
{

// The picture with everything outside the fill path made transparent; the
// path is in the target's coordinates, the picture covers the rectangle.
wxBitmap ClipToPath(const wxBitmap& picture, const wxRect& rect, const wxGraphicsPath& fillPath)
{
    wxImage image = picture.ConvertToImage();
    if (!image.HasAlpha())
        image.InitAlpha();
    const int w = image.GetWidth(), h = image.GetHeight();
    wxImage mask(w, h);
    mask.InitAlpha();
    std::fill_n(mask.GetAlpha(), size_t(w) * size_t(h), 0);
    {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(mask));
        if (gc)
        {
            const double factor = picture.GetScaleFactor() > 0 ? picture.GetScaleFactor() : 1.0;
            gc->Scale(factor, factor);
            gc->Translate(-rect.x, -rect.y);
            gc->SetPen(*wxTRANSPARENT_PEN);
            gc->SetBrush(*wxBLACK_BRUSH);
            gc->FillPath(fillPath, wxODDEVEN_RULE);
        }
    }
    unsigned char* alpha = image.GetAlpha();
    const unsigned char* cover = mask.GetAlpha();
    for (size_t i = 0, n = size_t(w) * size_t(h); i < n; ++i)
        alpha[i] = static_cast<unsigned char>(alpha[i] * cover[i] / 255);
    wxBitmap clipped(image, 32);
    clipped.SetScaleFactor(picture.GetScaleFactor());
    return clipped;
}

wxBitmap* PaintImage(wxDC& dc, const wxRect& rect, wxBitmap* image, const wxString& imagePath, int hAlign, int vAlign,
                     int repeat, const wxString& size, BackgroundCache& cache, const wxGraphicsPath* fillPath)
{
    if (!IsBackgroundCacheValid(cache, rect, imagePath, hAlign, vAlign, repeat, size))
    {
        ResetBackgroundCache(cache, rect, imagePath, hAlign, vAlign, repeat, size);
        if (!imagePath.empty() && !imagePath.Contains(wxS(".mp4")))
        {
            if (!image)
            {
                const wxString local = GetCachedImagePath(imagePath);
                if (wxFileName::FileExists(local))
                    image = LoadBackgroundPicture(local);
            }
            if (image && image->IsOk())
                *cache.bitmap = TileBackgroundPicture(*image, rect.width, rect.height, hAlign, vAlign, repeat, size);
        }
    }
    if (cache.bitmap && cache.bitmap->IsOk())
    {
        if (fillPath && !fillPath->IsNull())
            dc.DrawBitmap(ClipToPath(*cache.bitmap, rect, *fillPath), rect.x, rect.y, true);
        else
            dc.DrawBitmap(*cache.bitmap, rect.x, rect.y, true);
    }
    return image;
}

} // namespace

bool IsBackgroundCacheValid(const BackgroundCache& cache, const wxRect& rect, const wxString& imagePath, int hAlign,
                            int vAlign, int repeat, const wxString& size)
{
    return cache.bitmap && cache.rect.width == rect.width && cache.rect.height == rect.height &&
           cache.imagePath == imagePath && cache.hAlign == hAlign && cache.vAlign == vAlign && cache.repeat == repeat &&
           cache.size == size;
}

void ResetBackgroundCache(BackgroundCache& cache, const wxRect& rect, const wxString& imagePath, int hAlign, int vAlign,
                          int repeat, const wxString& size)
{
    const double factor = CAppContext::Get().GetContentScaleFactor();
    wxImage blank(std::max(1, static_cast<int>(rect.width * factor)),
                  std::max(1, static_cast<int>(rect.height * factor)));
    blank.InitAlpha();
    std::fill_n(blank.GetAlpha(), size_t(blank.GetWidth()) * size_t(blank.GetHeight()), 0);
    delete cache.bitmap;
    cache.bitmap = new wxBitmap(blank, 32);
    cache.bitmap->SetScaleFactor(factor);
    cache.rect = rect;
    cache.imagePath = imagePath;
    cache.hAlign = hAlign;
    cache.vAlign = vAlign;
    cache.repeat = repeat;
    cache.size = size;
}

wxBitmap* PaintBackground(wxDC& dc, const wxRect& rect, int mode, const wxColour& colour,
                          const wxColour& gradientColour, int gradientStyle, int pattern, const wxString& gradientName,
                          int borderWidth, const wxColour& borderColour, int borderStyle, int radius, wxBitmap* image,
                          const wxString& imagePath, int hAlign, int vAlign, int repeat, const wxString& size,
                          BackgroundCache* cache, const wxGraphicsPath* fillPath)
{
    if (rect.width < 1 || rect.height < 1 || rect.width > kMaxSide || rect.height > kMaxSide)
        return image;
    const int r = std::min({radius, rect.width / 2, rect.height / 2});
    if (mode == -1)
        mode = 0;

    if (mode == 1)
    {
        const bool clip = borderWidth != kBackgroundNoClipBorder;
        if (cache)
        {
            if (clip)
                dc.SetClippingRegion(rect);
            image = PaintImage(dc, rect, image, imagePath, hAlign, vAlign, repeat, size, *cache, fillPath);
            if (!clip)
                return image;
            dc.DestroyClippingRegion();
        }
        DrawDirectBorder(dc, rect, borderWidth, borderColour, borderStyle, r);
        return image;
    }

    const bool direct = (mode == 0 && IsOpaque(colour) && !fillPath) || (mode == 2 && !fillPath);
    if (direct)
    {
        if (mode == 0)
        {
            dc.SetBrush(wxBrush(colour));
            dc.SetPen(*wxTRANSPARENT_PEN);
            if (r > 0)
                dc.DrawRoundedRectangle(rect, r);
            else
                dc.DrawRectangle(rect);
        }
        DrawDirectBorder(dc, rect, borderWidth, borderColour, borderStyle, r);
        return image;
    }

    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
    if (!gc)
        return image;
    wxGraphicsPath path = gc->CreatePath();
    if (fillPath)
        path = *fillPath;
    else if (r > 0)
        path.AddRoundedRectangle(rect.x, rect.y, rect.width, rect.height, r);
    else
        path.AddRectangle(rect.x, rect.y, rect.width, rect.height);
    gc->SetPen(*wxTRANSPARENT_PEN);

    switch (mode)
    {
    case 0:
        if (colour.IsOk() && colour.Alpha() != 0)
        {
            gc->SetBrush(wxBrush(colour));
            gc->FillPath(path, wxODDEVEN_RULE);
        }
        break;
    case 3:
        delete CreateGradientBrush(gc.get(), colour, gradientColour, gradientStyle, nullptr, rect, path, 0);
        break;
    case 4:
        if (const CGradientColor* gradient = CAppContext::Get().FindGradient(gradientName);
            gradient && gradient->GetCount() > 0)
        {
            delete CreateGradientBrush(gc.get(), gradient->m_colors.front(), gradient->m_colors.back(), gradientStyle,
                                       gradient, rect, path, 0);
        }
        else
            delete CreateGradientBrush(gc.get(), wxNullColour, wxNullColour, gradientStyle, nullptr, rect, path, 0);
        break;
    case 5:
    {
        if (pattern < 0 || pattern >= static_cast<int>(kHatchPatternCount))
            break;
        wxBitmap tile;
        GetPatternBitmap(tile, static_cast<unsigned>(pattern), gradientColour.IsOk() ? gradientColour : *wxWHITE,
                         colour.IsOk() ? colour : *wxBLACK);
        if (tile.IsOk())
        {
            gc->SetBrush(wxBrush(tile));
            gc->FillPath(path, wxODDEVEN_RULE);
        }
        break;
    }
    default:
        break;
    }
    DrawGraphicsBorder(gc.get(), rect, borderWidth, borderColour, borderStyle, r);
    return image;
}

void RenderBackgroundWithShape(wxDC& dc, const wxRect& rect, int mode, const wxColour& colour,
                               const wxColour& gradientColour, int gradientStyle, int pattern,
                               const wxString& gradientName, int borderWidth, const wxColour& borderColour,
                               int borderStyle, int radius, const wxString& imagePath, int hAlign, int vAlign,
                               int repeat)
{
    if (rect.width < 1 || rect.height < 1 || rect.width > kMaxSide || rect.height > kMaxSide)
        return;

    // Shape fill types by background mode.
    static const int fillTypes[] = {0, 2, 5, 1, 4, 3, 6};
    CWebShape shape(wxRect(0, 0, rect.width, rect.height));
    CTessaraStyle& style = shape.m_style;
    style.BackgroundColor[0] = colour;
    style.GradientColor[0] = gradientColour;
    style.GradientStyle[0] = gradientStyle;
    style.GradientName[0] = gradientName;
    style.PatternStyle[0] = pattern;
    shape.m_fillType = mode >= 0 && mode < 7 ? fillTypes[mode] : 6;
    if (mode == 1)
    {
        style.BackgroundImage[0] = imagePath;
        style.BackgroundHAlign[0] = hAlign;
        style.BackgroundVAlign[0] = vAlign;
        style.BackgroundRepeat[0] = repeat;
    }
    shape.m_borderWidth = 0;
    if (borderWidth > 0 && borderStyle > 0)
    {
        shape.m_borderWidth = borderWidth;
        style.BorderColor[0] = borderColour;
        shape.m_penStyle = borderStyle == 1 ? 2 : borderStyle == 2 ? 1 : 0;
        if (radius > 0)
        {
            shape.m_borderRadius = radius;
            shape.SetShapeType(1);
        }
    }

    wxImage blank(rect.width, rect.height);
    blank.InitAlpha();
    std::fill_n(blank.GetAlpha(), size_t(rect.width) * size_t(rect.height), 0);
    wxBitmap bitmap(blank, 32);
    {
        wxMemoryDC memory(bitmap);
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(memory));
        if (gc)
            shape.DrawShape(gc.get(), wxRect(0, 0, rect.width, rect.height));
        gc.reset();
        memory.SelectObject(wxNullBitmap);
    }
    dc.DrawBitmap(bitmap, rect.x, rect.y, true);
}

bool SaveBackgroundAsPng(const wxString& path, int width, int height, int mode, const wxColour& colour,
                         const wxColour& gradientColour, int gradientStyle, int pattern, const wxString& gradientName)
{
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        return false;
    wxBitmap bitmap(width, height);
    if (!bitmap.IsOk())
        return false;
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        RenderBackgroundWithShape(dc, wxRect(0, 0, width, height), mode, colour, gradientColour, gradientStyle, pattern,
                                  gradientName, 0, wxColour(), 0, 0);
        dc.SelectObject(wxNullBitmap);
    }
    wxLogNull quiet;
    return bitmap.ConvertToImage().SaveFile(path, wxBITMAP_TYPE_PNG);
}
