// The document's view: shows one page of the site document on the main
// frame's single design canvas, with the selection and the zoom.
#pragma once

#include "document/TessaraViewBase.h"

#include <wx/list.h>

#include <functional>

class CTessaraCanvas;
class CTessaraDoc;

class CTessaraView : public CTessaraViewBase
{
public:
    // No document, no canvas, no current page and an empty selection; the
    // zoom is the stored ZoomLevel when UseGlobalZoom is on, else 100; the
    // margin is twice the vertical scroll-bar width.
    CTessaraView();
    ~CTessaraView() override;

    // The canvas that a new view binds itself to (the main frame's); the
    // application sets it. Without one a view has no canvas.
    using CanvasProvider = std::function<CTessaraCanvas*()>;
    static void SetCanvasProvider(CanvasProvider provider);
    // Called after a view made its start page current (the frame refreshes
    // the Property Inspector, the Object Manager and the breakpoint list).
    using PageShownHook = std::function<void(CTessaraView* view)>;
    static void SetPageShownHook(PageShownHook hook);

    bool OnCreate(wxDocument* document, long flags) override;
    bool OnClose(bool deleteWindow) override;
    void OnDraw(wxDC* dc) override;
    // Repaints the whole canvas.
    void OnUpdate(wxView* sender, wxObject* hint = nullptr) override;
    void OnChangeFilename() override;

    CTessaraDoc* GetTessaraDoc() const;
    CTessaraCanvas* GetCanvas() const { return m_canvas; }
    // The canvas goes before the view (its window is being destroyed).
    void ForgetCanvas() { m_canvas = nullptr; }

    CTessaraPageItem* GetPageItem() const override { return m_pageItem; }
    // Makes the entry the shown page (no other step; the main frame's
    // SetCurrentPage does the rest).
    void SetPageItem(CTessaraPageItem* item) { m_pageItem = item; }
    // The first entry of the document, depth first, that is neither a
    // folder nor an external file; null without one.
    CTessaraPageItem* GetFirstPage() const;
    // When the view shows no page yet: the page named by the document's last
    // page name (with MRUPage on and such a page existing), else the first
    // page; sizes the canvas to it and records its first undo state.
    void ShowStartPage();

    int GetZoom() const { return m_zoom; }
    // Stores the zoom (percent), resizes the canvas and repaints; with
    // UseGlobalZoom on the zoom is also stored as ZoomLevel.
    void SetZoom(int zoom);
    int GetMargin() const { return m_margin; }

    // Selection, in selection order (objects of the current page, not
    // owned).
    wxList& GetSelection() { return m_selection; }
    void ClearSelection() { m_selection.Clear(); }
    void Deselect(CTessaraObject* object);

    bool IsLoading() const { return m_loading; }
    void SetLoading(bool loading) { m_loading = loading; }

    void PageToClient(wxRect& rect) const override;
    void RefreshObject(CTessaraObject* object) override;
    bool LoadPageBackgroundImage(bool force) override;
    void SetCanvasSize(int width, int height, bool updateRulers) override;

private:
    CTessaraCanvas* m_canvas = nullptr;
    CTessaraPageItem* m_pageItem = nullptr;
    wxList m_selection;
    int m_zoom = 100;
    int m_margin = 32;
    bool m_loading = false;

    wxDECLARE_DYNAMIC_CLASS(CTessaraView);
};
