// The layout grid: a container whose children sit in cells of rows and
// columns instead of at free positions. The responsive layout grid derives
// from it.
#pragma once

#include "objects/layout/WebLayer.h"

class CWebLayoutGrid : public CWebLayer
{
public:
    enum
    {
        MaxCells = 25
    };

    CWebLayoutGrid();
    explicit CWebLayoutGrid(const wxRect& rect);

    // True when the object sits in a cell that the grid currently displays.
    virtual bool IsChildInShownColumn(int id);

    int m_rowCount = 2;
    int m_columnCount = 2;
    // Children of each cell; an id is in at most one list.
    wxArrayInt m_cellChildIds[MaxCells];

private:
    wxDECLARE_DYNAMIC_CLASS(CWebLayoutGrid);
};
