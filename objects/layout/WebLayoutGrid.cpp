#include "objects/layout/WebLayoutGrid.h"

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CWebLayoutGrid, CWebLayer);

CWebLayoutGrid::CWebLayoutGrid() {}

CWebLayoutGrid::CWebLayoutGrid(const wxRect& rect) : CWebLayer(rect) {}

bool CWebLayoutGrid::IsChildInShownColumn(int id)
{
    const int shown = std::min(std::max(m_rowCount, 0) * std::max(m_columnCount, 0), static_cast<int>(MaxCells));
    for (int cell = 0; cell < shown; ++cell)
    {
        if (m_cellChildIds[cell].Index(id) != wxNOT_FOUND)
            return true;
    }
    return false;
}
