// A scrolling grid of equally sized cells, each showing one wxThumbnailItem
// (which draws its own picture). It lays the cells out, scrolls vertically,
// handles mouse and keyboard selection and reports what the user does
// through wxThumbnailEvent.
#pragma once

#include "editor/controls/wxThumbnailEvent.h"
#include "editor/controls/wxThumbnailItem.h"

#include <wx/bitmap.h>
#include <wx/dynarray.h>
#include <wx/scrolwin.h>

#include <vector>

// Window styles.
enum
{
    wxTHUMB_MULTI_SELECT = 0x10,
    wxTHUMB_NAME_LABEL = 0x20,
    wxTHUMB_TYPE_LABEL = 0x80
};

// Drawing state handed to the items.
enum
{
    wxTHUMB_STATE_SELECTED = 1,
    wxTHUMB_STATE_FOCUSED = 4,
    wxTHUMB_STATE_IS_FOCUS = 8
};

// Modifier flags of events, selection and navigation.
enum
{
    wxTHUMB_SHIFT_DOWN = 1,
    wxTHUMB_CTRL_DOWN = 2,
    wxTHUMB_ALT_DOWN = 4
};

class wxThumbnailCtrl : public wxScrolledWindow
{
public:
    wxThumbnailCtrl() = default;
    wxThumbnailCtrl(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = 0)
    {
        Create(parent, id, pos, size, style);
    }
    ~wxThumbnailCtrl() override;

    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

    // Batch changes: nothing is laid out or painted until the last Thaw.
    void Freeze();
    void Thaw();
    bool IsFrozen() const { return m_freezeCount > 0; }

    // Takes ownership; returns the new item's index.
    virtual int Append(wxThumbnailItem* item);
    virtual int Insert(wxThumbnailItem* item, int position);
    virtual void Clear();
    virtual void Delete(int index);
    virtual int GetCount() const { return static_cast<int>(m_items.size()); }
    wxThumbnailItem* GetItem(int index) const;

    // Adds the index to (or removes it from) the selection without events;
    // anchor, last selection and focus item become the index.
    void Select(int index, bool select = true);
    int GetSelection() const { return m_selections.IsEmpty() ? -1 : m_selections[0]; }
    const wxArrayInt& GetSelections() const { return m_selections; }
    bool IsSelected(int index) const { return m_selections.Index(index) != wxNOT_FOUND; }
    void SetFocusItem(int index);
    int GetFocusItem() const { return m_focusItem; }

    void SetThumbnailImageSize(const wxSize& size);
    const wxSize& GetThumbnailImageSize() const { return m_thumbnailImageSize; }
    const wxSize& GetItemOverallSize() const { return m_itemOverallSize; }
    int GetThumbnailMargin() const { return m_margin; }
    int GetSpacing() const { return m_spacing; }
    const wxColour& GetTypeLabelColour() const { return m_typeLabelColour; }

    // The cell of the index, in window coordinates with `transform`, else in
    // the virtual area; false for an index not below the count.
    bool GetItemRect(int index, wxRect& rect, bool transform = true) const;
    // The item under the window point; false over spacing or empty space.
    bool HitTest(const wxPoint& point, int& index) const;
    void ScrollIntoView(int index);
    void EnsureVisible(int index, int keyCode);
    // Selects as a click with the modifier flags does and sends the
    // selected and deselected events.
    void DoSelection(int index, int flags);
    virtual bool Navigate(int keyCode, int flags);

    virtual bool DrawItem(int index, wxDC& dc, const wxRect& imageRect, int state);
    virtual bool DrawItemBackground(int index, wxDC& dc, const wxRect& cellRect, const wxRect& imageRect, int state);

    // Sets the scroll range from the items (nothing while frozen).
    void SetupScrollbars();
    // Draws the background and every cell meeting the update region (in
    // window coordinates) onto a device context prepared for scrolling.
    void PaintCells(wxDC& dc, const wxRegion& update);

private:
    void ComputeItemSize();
    int GetColumns() const;
    void RefreshItem(int index);
    void RefreshAll();
    void ScrollToPixel(int position);
    void SendEvent(wxEventType type, int index, int flags);
    static int FlagsOf(const wxKeyboardState& state);

    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent&) {}
    void OnLeftClick(wxMouseEvent& event);
    void OnRightClick(wxMouseEvent& event);
    void OnMiddleClick(wxMouseEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnFocusChange(wxFocusEvent& event);
    void OnSelectAll(wxCommandEvent& event);
    void OnUpdateSelectAll(wxUpdateUIEvent& event);

    std::vector<wxThumbnailItem*> m_items;
    wxArrayInt m_selections;
    wxSize m_itemOverallSize{-1, -1};
    wxSize m_thumbnailImageSize{150, 150};
    int m_spacing = 5;
    int m_margin = 10;
    int m_textHeight = 0;
    int m_freezeCount = 0;
    int m_anchor = -1;
    int m_lastSelection = -1;
    int m_focusItem = -1;
    wxColour m_typeLabelColour{0, 0, 200};
    wxBitmap m_bufferBitmap;

    wxDECLARE_DYNAMIC_CLASS(wxThumbnailCtrl);
};
