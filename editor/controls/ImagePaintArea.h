// A preview on which the user erases the part of the picture that AI image
// editing is to change: the draw tool erases a round brush spot, the
// flood-fill tool a connected region of similar colour; the last ten states
// can be undone. The transparent pixels form the mask.
#pragma once

#include "editor/controls/wxPreviewBoxEx.h"

#include <wx/image.h>

#include <deque>

class CImagePaintArea : public wxPreviewBoxEx
{
public:
    enum
    {
        ToolDraw = 0,
        ToolFloodFill = 1,
        UndoDepth = 10
    };

    CImagePaintArea(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "CImagePaintArea");

    // Keeps a copy of the picture (at most ten; the oldest goes).
    void PushUndo();
    // Brings back the most recent kept state; the owner refreshes.
    void Undo();
    // Erases the brush spot under the window point.
    void PaintAt(const wxPoint& point);
    // Keeps an undo state, then erases the region similar to the pixel under
    // the window point (the brush size is the tolerance).
    void FloodFillAt(const wxPoint& point);

    void OnImageChanged() override { m_undo.clear(); }

    // Brush radius in window pixels (draw tool) or colour tolerance (flood
    // fill); 0 switches painting off.
    int m_brushSize = 0;
    int m_tool = ToolDraw;
    std::deque<wxImage> m_undo;

private:
    bool CanPaintAt(const wxPoint& point) const;
    void PictureChanged();
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnSetCursor(wxSetCursorEvent& event);
    void OnSize(wxSizeEvent& event);
};
