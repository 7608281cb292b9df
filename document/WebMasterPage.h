// The master page object: carries a page's master page of the type "Master
// Page". It shows the master page like an embedded page, but always spans
// the page's width from the top left corner, is never selected or edited on
// the canvas, is drawn beneath all other objects, draws the master page's
// headers and footers, and lets the page generator write its objects in two
// parts: those bound to the browser window (m_outerPart set) and the others.
#pragma once

#include "document/WebEmbeddedPage.h"

class CWebMasterPage : public CWebEmbeddedPage
{
public:
    CWebMasterPage();
    explicit CWebMasterPage(const wxRect& rect);

    // True for the shown objects bound to the browser window: page headers
    // and footers, and layers placed from the right or bottom edge, sized
    // relative to the window, or in a sticky, header/footer, docking,
    // anchored or floating mode (full carousels excepted).
    static bool IsOuterObject(CTessaraObject* object);

    wxString GetTypeName() override { return wxS("MasterPage"); }
    int GetType() override { return 38; }
    void SetRect(const wxRect& rect, CTessaraViewBase* view) override;
    int HitTest(const wxPoint& point, bool handles) override { return 0; }
    bool IntersectsRect(const wxRect& rect) override { return false; }
    bool IntersectsBounds(const wxRect& rect) override { return false; }
    void Edit() override {}
    CTessaraObject* Clone(CTessaraDoc* document, CTessaraPageItem* pageItem) override;
    bool Serialize(wxSerialize& archive) override;
    void CreateProperties(wxPropertyGrid* grid) override;

protected:
    bool IsWrittenInThisPart(CTessaraObject* object) override { return IsOuterObject(object) == m_outerPart; }
    bool IsMasterPageObject() const override { return true; }

private:
    wxDECLARE_DYNAMIC_CLASS(CWebMasterPage);
};
