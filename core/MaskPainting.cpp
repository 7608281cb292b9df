#include "core/MaskPainting.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <vector>

void EraseBrushSpot(wxImage& image, int px, int py, double scale, int radius)
{
    if (!image.IsOk())
        return;
    if (!image.HasAlpha())
        image.InitAlpha();
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    const int x0 = std::max(0, static_cast<int>((px - radius) * scale));
    const int y0 = std::max(0, static_cast<int>((py - radius) * scale));
    const int x1 = std::min(width - 1, static_cast<int>((px + radius) * scale));
    const int y1 = std::min(height - 1, static_cast<int>((py + radius) * scale));
    const long cx = static_cast<int>(px * scale);
    const long cy = static_cast<int>(py * scale);
    const long r = static_cast<int>(radius * scale);
    unsigned char* alpha = image.GetAlpha();
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
                alpha[static_cast<size_t>(y) * width + x] = 0;
}

bool FloodFillTransparent(wxImage& image, int x, int y, int tolerance)
{
    if (!image.IsOk())
        return false;
    if (!image.HasAlpha())
        image.InitAlpha();
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    if (x < 0 || y < 0 || x >= width || y >= height)
        return false;
    const unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    const size_t seedIndex = static_cast<size_t>(y) * width + x;
    const int seedR = rgb[3 * seedIndex], seedG = rgb[3 * seedIndex + 1], seedB = rgb[3 * seedIndex + 2];

    // One bit per pixel marks what was queued.
    std::vector<bool> queued(static_cast<size_t>(width) * height, false);
    std::deque<size_t> queue;
    queue.push_back(seedIndex);
    queued[seedIndex] = true;
    while (!queue.empty())
    {
        const size_t index = queue.front();
        queue.pop_front();
        const unsigned char* pixel = rgb + 3 * index;
        if (std::abs(pixel[0] - seedR) > tolerance || std::abs(pixel[1] - seedG) > tolerance ||
            std::abs(pixel[2] - seedB) > tolerance)
            continue;
        alpha[index] = 0;
        const int px = static_cast<int>(index % width);
        const int py = static_cast<int>(index / width);
        const auto visit = [&](int nx, int ny)
        {
            if (nx < 0 || ny < 0 || nx >= width || ny >= height)
                return;
            const size_t next = static_cast<size_t>(ny) * width + nx;
            if (!queued[next])
            {
                queued[next] = true;
                queue.push_back(next);
            }
        };
        visit(px - 1, py);
        visit(px + 1, py);
        visit(px, py - 1);
        visit(px, py + 1);
    }
    return true;
}
