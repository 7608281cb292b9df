#include "core/records/GradientColor.h"

#include <algorithm>

CGradientColor::CGradientColor() = default;

CGradientColor::~CGradientColor() = default;

void CGradientColor::AddColor(const wxColour& colour, int alpha, int size, double x, double y)
{
    if (m_count < 0 || m_count >= MaxStops)
        return;
    wxColour stop = colour;
    if (alpha != 255 && colour.IsOk())
    {
        stop = wxColour(colour.Red(), colour.Green(), colour.Blue(), wxColour::ChannelType(std::clamp(alpha, 0, 255)));
    }
    m_colors[m_count] = stop;
    m_positions[m_count] = x;
    m_positionsY[m_count] = y;
    m_sizes[m_count] = size;
    ++m_count;
}
