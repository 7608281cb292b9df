// The drawing, measuring and mouse half of the toolbox: a virtual list of
// collapsible group headers and tool rows (icon and label, or a scaled
// preview picture in large-preview mode). A press on a tool row makes its
// tool current and sends the list's selection event; dragging a tool row
// drags "<tool id>|" (or "<block file>|" for a saved block) as text.
#pragma once

#include <wx/bmpbndl.h>
#include <wx/vlbox.h>

#include <memory>
#include <vector>

// One tool of a group.
struct wxToolBoxTool
{
    wxString label;
    wxBitmapBundle image;
    int id = 0;
    // Large-preview mode: the picture scaled to the last drawn width.
    std::unique_ptr<wxBitmap> cachedPreview;
};

// One group: its header row and, while expanded, one row per tool.
struct wxToolBoxGroup
{
    wxString name;
    bool expanded = false;
    int headerRow = -1;
    std::vector<std::unique_ptr<wxToolBoxTool>> tools;
};

class wxToolBoxBase : public wxVListBox
{
public:
    enum
    {
        SelectToolId = 16000,
        SavedBlockToolId = 16124
    };

    wxToolBoxBase() = default;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                const wxString& name = "toolBox");

    virtual void RefreshRow(size_t row) { wxVListBox::RefreshRow(row); }
    virtual void RefreshRows(size_t from, size_t to) { wxVListBox::RefreshRows(from, to); }
    void RefreshAll() override { wxVListBox::RefreshAll(); }
    virtual bool ExpandGroup(const wxString&, bool) { return false; }
    virtual wxString GetRowText(int row) const = 0;
    virtual wxToolBoxGroup* GetGroupOfRow(int row) const = 0;

    // The saved block's file when the current tool is a saved block.
    wxString GetSelectedBlockFile() const;
    // Light or dark colours: the background (also the list's selection
    // background, so the list's own selection fill stays invisible).
    void SetDarkMode(bool dark);
    void SetLargePreviews(bool on) { m_largePreviews = on; }
    bool HasLargePreviews() const { return m_largePreviews; }

    // What a drag from the toolbox carries now: the current tool's id, or
    // the saved block's file, followed by "|"; empty when the current tool
    // is not dragged (the select tool, the tools 16046 to 16050).
    wxString GetDragText() const;
    int GetCurrentTool() const { return m_currentTool; }
    int GetTextHeight() const { return m_textHeight; }

    // Where a preview picture of the pixel size is drawn in a row, and its
    // drawn size (large-preview mode; never enlarged).
    static wxRect GetPreviewRect(const wxRect& row, const wxSize& picture);

    wxCoord OnMeasureItem(size_t row) const override;
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t row) const override;

protected:
    void DrawGroupHeader(wxDC& dc, const wxRect& rect, const wxToolBoxGroup& group) const;
    void DrawTool(wxDC& dc, const wxRect& rect, wxToolBoxTool& tool, bool selected) const;

    void OnMouseMove(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);

    wxFont m_headerFont;
    wxFont m_toolFont;
    int m_textHeight = 10;
    bool m_dark = false;
    wxColour m_backgroundColour = *wxWHITE;
    int m_pressedRow = -1;
    int m_currentTool = 0;
    wxString m_blockFile;
    bool m_largePreviews = false;

private:
    wxDECLARE_ABSTRACT_CLASS(wxToolBoxBase);
};
