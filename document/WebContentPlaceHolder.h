// The content placeholder: marks on a master frame where each page that uses
// the frame puts its own content. Site generation reads its place, size,
// border, background, shadow and "Overflow" to build the box that holds the
// page's objects; inside a layout grid pro or flex grid a floating
// placeholder writes the insert-point token where its container places it.
#pragma once

#include "objects/TessaraObject.h"

class CWebContentPlaceHolder : public CTessaraObject
{
public:
    enum
    {
        OverflowExpand = 0,
        OverflowHidden = 1,
        OverflowScroll = 2,
        OverflowFloating = 3
    };

    CWebContentPlaceHolder();
    explicit CWebContentPlaceHolder(const wxRect& rect);
    ~CWebContentPlaceHolder() override;

    wxString GetTypeName() override { return wxS("ContentPlaceHolder"); }
    int GetType() override { return 47; }
    void GetFileReferences(CFileReferenceList& list) override;
    bool SupportsAnimation() override { return false; }
    bool HasMargin() override { return false; }
    void Draw(wxDC& dc) override;
    void SetRect(const wxRect& rect, CTessaraViewBase* view) override;
    void Edit() override {}
    CTessaraObject* Clone(CTessaraDoc* document, CTessaraPageItem* pageItem) override;
    bool HasWrapper() override { return false; }
    bool Serialize(wxSerialize& archive) override;
    void CreateProperties(wxPropertyGrid* grid) override;
    bool OnPropertyChanged(wxPGProperty* property) override;
    bool WriteFiles(const wxString& outputFolder, bool onlyChanged) override { return true; }
    // "$CONTENTPLACEHOLDER_INSERTPOINT$" for a floating placeholder in a
    // layout grid pro or flex grid while the document merges the frame into
    // another page; empty otherwise, so that no token reaches a page.
    wxString GetHTML(bool bare, bool inFlow) override;
    bool CanBeFlexItem() override { return m_overflow == OverflowFloating; }
    bool CanHaveBadge() override { return false; }
    // The size rule of a placeholder that makes a box of its own.
    wxString GetBreakpointCSS(int width, int height, CBreakPoint* breakpoint, CBreakPoint* previous,
                              const wxString& outputFolder) override;
    bool SupportsBreakpoints() override { return false; }

    // "Overflow": one of the values above.
    int m_overflow = OverflowExpand;

private:
    // The placeholder's defaults.
    void Init();

    wxDECLARE_DYNAMIC_CLASS(CWebContentPlaceHolder);
};
