// The document's view: shows one page of the site document on the main
// frame's single design canvas, with the selection and the zoom.
#pragma once

#include "document/TessaraViewBase.h"

#include <wx/list.h>

#include <functional>
#include <vector>

class CTessaraCanvas;
class CTessaraDoc;
class CTessaraObject;
class CTessaraPage;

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

    // ------------------------------------------------------------------
    // Commands on the shown page and its selection (TessaraViewCommands.cpp).
    // Every edit ends with CommitPageChange: one undo snapshot, taken after
    // the change, and the document and page marked modified.

    // The shown page; null without one.
    CTessaraPage* GetPage() const;
    CTessaraObject* GetFirstSelected() const;
    // The selected object when exactly one is selected, else null.
    CTessaraObject* GetSingleSelectedObject() const;
    size_t GetSelectionCount() const { return m_selection.GetCount(); }
    bool IsSelected(CTessaraObject* object) const;
    // Appends the object to the selection unless it is in it.
    void SelectObject(CTessaraObject* object);
    // Repaints, takes an undo snapshot of the page and marks the document
    // and the page modified.
    void CommitPageChange();

    // Adds every object of the page that no container holds.
    void SelectAllObjects();
    enum class Direction
    {
        Above,
        Below,
        Left,
        Right
    };
    // Adds every object of the page lying wholly on that side of the first
    // selected object's rectangle; nothing without a selection.
    void SelectAllInDirection(Direction direction);

    // Sets the flag of every selected object to the opposite of the first
    // selected object's, so a mixed selection becomes uniform; false
    // without a selection.
    bool ToggleSelectionFlag(bool CTessaraObject::*flag);
    // Sets the flag of every object of the page (and objects inside
    // containers) for which `applies` holds (every object without it).
    void SetPageObjectsFlag(bool CTessaraObject::*flag, bool value,
                            const std::function<bool(CTessaraObject*)>& applies = {});
    // The invert flag of every selected container moves to the objects it
    // holds.
    bool InvertChildElements();

    // Stacking order of the selected objects.
    enum class StackMove
    {
        ToFront,
        ToBack,
        Forward,
        Back
    };
    bool MoveSelection(StackMove move);
    // Gives the selected objects one new group number (-1 ungroups).
    bool GroupSelection(bool group);

    // Alignment of two or more objects to the first selected one: 0 lefts,
    // 1 rights, 2 tops, 3 bottoms, 4 same width, 5 same height, 6 same
    // size, 7 middles, 8 centres.
    bool AlignSelection(int operation);
    // Three or more objects spaced evenly, across (horizontal) or down.
    bool SpaceSelectionEvenly(bool across);
    // Each selected object centred in the page's layout width or height.
    bool CenterSelection(bool horizontally, bool vertically);
    bool MakeSelectionPageWide();

    // Bold, italic and underline of the selected objects that offer font
    // styles: all take the opposite of the first such object's value.
    enum class FontStyle
    {
        Bold,
        Italic,
        Underline
    };
    bool ToggleFontStyle(FontStyle style);
    // The selected objects that have an alignment take it (0 left, 1
    // centre, 2 right, 3 justify).
    bool SetSelectionAlignment(int alignment);
    // Case change of the selected objects' texts (1 upper, 2 lower, 3 each
    // word capitalised, 4 toggled, 5 sentence case).
    bool ChangeSelectionTextCase(int mode);

    // Steps back or forward in the page's snapshots; the selection is
    // cleared first, since the page's objects are replaced.
    bool UndoPage();
    bool RedoPage();

    // The zoom levels of the zoom commands, in percent.
    static const std::vector<int>& GetZoomLevels();
    // The next level above (up) or below the zoom; the zoom itself at the
    // end of the list.
    static int StepZoom(int zoom, bool up);
    // The zoom at which the page fits the canvas: its width alone, or the
    // whole page.
    int GetFitZoom(bool widthOnly) const;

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
