// The CSS grid container ("flex grid"): children are placed in named grid
// areas.
#pragma once

#include "objects/layout/WebLayer.h"

#include <vector>

class CWebFlexGrid : public CWebLayer
{
public:
    // The objects placed in one named grid area.
    struct ItemObjects
    {
        wxString name;
        wxArrayInt objectIds;
    };

    CWebFlexGrid();
    explicit CWebFlexGrid(const wxRect& rect);

    // True when the first area record that holds the id names an area that
    // the grid still has.
    virtual bool IsChildInShownItem(int id);

    // 0: the grid is its children's flex container; 1: the children are
    // placed in the page flow.
    int m_layoutMode = 0;
    // The names of the grid's areas.
    wxArrayString m_items;
    std::vector<ItemObjects> m_itemObjects;

    // --- added by C1: what the per-breakpoint CSS asks of the grid.
    // The layout of the area that holds the child at a breakpoint: its flex
    // direction (0 row, 1 row-reverse, 2 column, 3 column-reverse) and item
    // alignment (0 flex-start, 1 flex-end, 2 center, 3 stretch). False when
    // the grid keeps no layout for the breakpoint or the child is in no area.
    virtual bool GetAreaLayoutAt(int childId, int breakpointWidth, int& direction, int& alignItems)
    {
        return false;
    }
    // --- end of C1's additions.

    // --- added by STYLE3: what the simple breakpoint CSS reads of the grid.
    // The grid's areas: rows separated by line feeds, the area names of a
    // row separated by blanks, "." for an empty cell.
    wxString m_AreaLayout;
    // Space between the rows in pixels.
    int m_RowGap = 0;
    // Form settings; when not empty, the grid's own element inside the
    // wrapper has the id ID + "-grid".
    wxString m_FormText;
    // --- end STYLE3

private:
    wxDECLARE_DYNAMIC_CLASS(CWebFlexGrid);
};
