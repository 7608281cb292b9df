// Another card of the same card container whose items have the same kinds in
// the same order, with a copy of its items: the card item editor works on
// these copies to keep synchronized cards in step. Not stored.
#pragma once

#include "objects/records/CardItem.h"

#include <wx/object.h>

class CWebBootstrapCard;

class CCardItemCollection : public wxObject
{
public:
    CCardItemCollection() = default;
    // Refers to the card and holds copies of the items.
    CCardItemCollection(CWebBootstrapCard* card, const CCardItemArray& items);
    // The same card; the items deep-copied.
    CCardItemCollection(const CCardItemCollection& other);
    CCardItemCollection& operator=(const CCardItemCollection& other);
    ~CCardItemCollection() override;

    // Not owned.
    CWebBootstrapCard* m_card = nullptr;
    CCardItemArray m_items;

private:
    wxDECLARE_DYNAMIC_CLASS(CCardItemCollection);
};
