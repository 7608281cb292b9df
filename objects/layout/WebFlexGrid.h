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

private:
    wxDECLARE_DYNAMIC_CLASS(CWebFlexGrid);
};
