// What page objects and the document ask of the view that shows a page. The
// view and its canvas live in the editor layer, above the objects; they derive
// from this class, so that the layers below reach them through these virtual
// operations alone. The bodies here are those of a view without a canvas.
#pragma once

#include <wx/docview.h>
#include <wx/gdicmn.h>

class CTessaraObject;
class CTessaraPageItem;
class CTessaraStyle;

class CTessaraViewBase : public wxView
{
public:
    // The page item shown by the view; null when it shows no page.
    virtual CTessaraPageItem* GetPageItem() const { return nullptr; }
    // True while the view applies one operation to many objects: objects
    // then only store their new rectangles.
    virtual bool IsBatchUpdate() const { return false; }
    // Converts a rectangle in page coordinates to canvas window coordinates
    // (scroll offset and zoom applied).
    virtual void PageToClient(wxRect& rect) const {}
    // Repaints the canvas area of an object.
    virtual void RefreshObject(CTessaraObject* object) {}
    // Lets the canvas fit the page to its objects after a resize.
    virtual void UpdateAfterResize() {}
    // Carries a change of an object's style (from the copy taken before it)
    // into the page's other layouts.
    virtual void ApplyStyleToBreakpoints(CTessaraObject* object, const CTessaraStyle& before) {}

    // --- added by PAGEPROPS: what page property changes ask of the view.
    // Drops the cached page background bitmap and loads the shown page's
    // background image again when it changed; true when one is loaded.
    virtual bool LoadPageBackgroundImage(bool force) { return false; }
    // Sizes the canvas to the page size (plus its margin, scaled by the
    // zoom); with updateRulers the rulers follow.
    virtual void SetCanvasSize(int width, int height, bool updateRulers) {}
    // Forgets the saved layout states of the object (the default layout's
    // and every breakpoint's) of the shown page.
    virtual void RemoveBreakpointStates(CTessaraObject* object) {}
    // --- end PAGEPROPS
};
