// The card container: arranges cards as a deck, in columns, as a carousel
// and in further layout modes.
#pragma once

#include "objects/layout/WebFlexBoxContainer.h"

class CWebBootstrapCardContainer : public CWebFlexBoxContainer
{
public:
    // Layout modes ("Type").
    enum
    {
        TypeCardDeck = 0,
        TypeCardColumns = 1,
        TypeCarousel = 2,
        TypeMasonry = 3,
        TypeGrid = 4,
        TypePortlets = 5,
        TypeCoverflow = 6,
        TypeStack = 7,
        TypeCube = 8,
        TypeFlip = 9
    };

    CWebBootstrapCardContainer();
    explicit CWebBootstrapCardContainer(const wxRect& rect);

    // True for the types that show one page of cards at a time.
    bool ShowsOnePage() const;

    int m_LayoutMode = TypeCardDeck;
    // "Column Count": cards per row, and per page in the paged types.
    int m_ColumnCount = 3;
    // Page of cards shown on the canvas in the paged types; -1 none. Not
    // stored.
    int m_CardPage = 0;

    // --- added by STYLE3: the gaps that the simple breakpoint CSS reads.
    // "Column Gap" in pixels outside the gap types (masonry and the others).
    int m_ColumnGap = 16;
    // "Column Gap" in pixels of the gap types (card deck, grid, portlets):
    // each card gets half of it as its margin.
    int m_ItemGap = 0;
    // --- end STYLE3

private:
    wxDECLARE_DYNAMIC_CLASS(CWebBootstrapCardContainer);
};
