#include "objects/layout/WebFlexGrid.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebFlexGrid, CWebLayer);

CWebFlexGrid::CWebFlexGrid() {}

CWebFlexGrid::CWebFlexGrid(const wxRect& rect) : CWebLayer(rect) {}

bool CWebFlexGrid::IsChildInShownItem(int id)
{
    for (const ItemObjects& record : m_itemObjects)
    {
        if (record.objectIds.Index(id) != wxNOT_FOUND)
            return m_items.Index(record.name) != wxNOT_FOUND;
    }
    return false;
}
