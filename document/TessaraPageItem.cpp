#include "document/TessaraPageItem.h"

wxIMPLEMENT_DYNAMIC_CLASS(CTessaraPageItem, wxObject);

CTessaraPageItem::CTessaraPageItem()
{
    m_page.m_pageItem = this;
}

CTessaraPageItem::~CTessaraPageItem()
{
    for (CTessaraPageItem* child : m_children)
        delete child;
    m_children.clear();
}
