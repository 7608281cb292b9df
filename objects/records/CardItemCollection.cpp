#include "objects/records/CardItemCollection.h"

wxIMPLEMENT_DYNAMIC_CLASS(CCardItemCollection, wxObject);

CCardItemCollection::CCardItemCollection(CWebBootstrapCard* card, const CCardItemArray& items)
    : m_card(card), m_items(items)
{
}

CCardItemCollection::CCardItemCollection(const CCardItemCollection& other)
    : wxObject(), m_card(other.m_card), m_items(other.m_items)
{
}

CCardItemCollection& CCardItemCollection::operator=(const CCardItemCollection& other)
{
    if (this != &other)
    {
        m_card = other.m_card;
        m_items = other.m_items;
    }
    return *this;
}

CCardItemCollection::~CCardItemCollection() = default;
