#include "editor/controls/wxToolBoxBase.h"

#include "core/AppContext.h"
#include "core/BlockLibraryFolder.h"
#include "objects/properties/PropertyServices.h"

#include <wx/dataobj.h>
#include <wx/dcscreen.h>
#include <wx/dnd.h>
#include <wx/filename.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include <algorithm>

wxIMPLEMENT_ABSTRACT_CLASS(wxToolBoxBase, wxVListBox);

bool wxToolBoxBase::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                           const wxString& name)
{
    wxFont parentFont = parent ? parent->GetFont() : wxFont();
    if (!parentFont.IsOk())
        parentFont = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    {
        wxScreenDC measure;
        measure.SetFont(parentFont);
        const int height = measure.GetTextExtent("Tools").y;
        if (height > 0)
            m_textHeight = height;
    }
    if (!wxVListBox::Create(parent, id, pos, size, style, name))
        return false;
    m_pressedRow = -1;
    SetDarkMode(false);
    const wxFont toolFont = CPropertyServices::Get().IsSmallFont()
                                ? wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Smaller()
                                : parentFont;
    m_headerFont = toolFont;
    m_toolFont = toolFont;
    Bind(wxEVT_MOTION, &wxToolBoxBase::OnMouseMove, this);
    Bind(wxEVT_LEFT_DOWN, &wxToolBoxBase::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &wxToolBoxBase::OnLeftUp, this);
    return true;
}

void wxToolBoxBase::SetDarkMode(bool dark)
{
    m_dark = dark;
    m_backgroundColour = dark ? wxColour(46, 46, 49) : *wxWHITE;
    SetSelectionBackground(m_backgroundColour);
    SetBackgroundColour(m_backgroundColour);
    Refresh();
}

wxString wxToolBoxBase::GetSelectedBlockFile() const
{
    return m_currentTool == SavedBlockToolId ? m_blockFile : wxString();
}

wxString wxToolBoxBase::GetDragText() const
{
    if (m_currentTool == SelectToolId || (m_currentTool >= 16046 && m_currentTool <= 16050))
        return wxString();
    if (m_currentTool == SavedBlockToolId)
        return m_blockFile + "|";
    return wxString::Format("%d|", m_currentTool);
}

wxCoord wxToolBoxBase::OnMeasureItem(size_t row) const
{
    const wxToolBoxGroup* group = GetGroupOfRow(static_cast<int>(row));
    if (group && group->headerRow == static_cast<int>(row))
        return m_textHeight + 10;
    return m_largePreviews ? 100 : m_textHeight + 14;
}

void wxToolBoxBase::OnDrawItem(wxDC& dc, const wxRect& rect, size_t row) const
{
    const wxToolBoxGroup* group = GetGroupOfRow(static_cast<int>(row));
    if (!group)
        return;
    const bool selected = IsSelected(row);
    if (group->headerRow == static_cast<int>(row))
    {
        DrawGroupHeader(dc, rect, *group);
        return;
    }
    const int index = static_cast<int>(row) - group->headerRow - 1;
    if (index < 0 || index >= static_cast<int>(group->tools.size()))
        return;
    DrawTool(dc, rect, *group->tools[index], selected);
}

void wxToolBoxBase::DrawGroupHeader(wxDC& dc, const wxRect& rect, const wxToolBoxGroup& group) const
{
    if (rect.IsEmpty())
        return;
    const wxRect expander(rect.x + 4, rect.y + (rect.height - 11) / 2, 11, 11);
    wxRendererNative::Get().DrawTreeItemButton(const_cast<wxToolBoxBase*>(this), dc, expander,
                                               group.expanded ? int(wxCONTROL_EXPANDED) : 0);
    dc.SetFont(m_headerFont);
    dc.SetTextForeground(m_dark ? *wxWHITE : wxColour(70, 70, 70));
    wxRect label = rect;
    label.x += 17;
    dc.DrawLabel(group.name, label, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
}

wxRect wxToolBoxBase::GetPreviewRect(const wxRect& row, const wxSize& picture)
{
    const wxRect inner = wxRect(row).Deflate(16);
    const int bw = picture.x;
    const int bh = picture.y;
    const double scaleX = bw != 0 ? static_cast<double>(inner.width) / bw : 1.0;
    const double scaleY = bh != 0 ? static_cast<double>(inner.height) / bh : 1.0;
    const double scale = std::min(scaleX, scaleY);
    int width = bw;
    int height = bh;
    if (scale < 1.0)
    {
        width = static_cast<int>(bw * scale);
        height = static_cast<int>(bh * scale);
    }
    const int x = inner.x + (row.width - width - 32) / 2;
    const int y = inner.y + static_cast<int>((inner.height - height) * 0.5);
    if (bw != 0)
        height = width * bh / bw;
    return wxRect(x, y, width, height);
}

void wxToolBoxBase::DrawTool(wxDC& dc, const wxRect& rect, wxToolBoxTool& tool, bool selected) const
{
    if (rect.IsEmpty())
        return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    if (selected)
    {
        dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
        dc.DrawRectangle(rect);
    }
    const wxBitmap bitmap = tool.image.IsOk() ? tool.image.GetBitmapFor(this) : wxBitmap();
    if (m_largePreviews)
    {
        if (!bitmap.IsOk())
            return;
        const wxRect target = GetPreviewRect(rect, bitmap.GetSize());
        if (target.width <= 0 || target.height <= 0)
            return;
        if (!tool.cachedPreview || tool.cachedPreview->GetWidth() != target.width)
        {
            const wxImage scaled = bitmap.ConvertToImage().Scale(target.width, target.height, wxIMAGE_QUALITY_HIGH);
            tool.cachedPreview = std::make_unique<wxBitmap>(scaled);
        }
        dc.DrawBitmap(*tool.cachedPreview, target.x, target.y, true);
        return;
    }
    if (bitmap.IsOk())
    {
        const double scale = GetContentScaleFactor();
        const int logicalHeight = static_cast<int>(bitmap.GetHeight() / (scale > 0 ? scale : 1.0));
        dc.DrawBitmap(bitmap, rect.x + 14, rect.y + (rect.height - logicalHeight) / 2, true);
    }
    dc.SetFont(m_toolFont);
    dc.SetTextForeground(m_dark || selected ? *wxWHITE : wxColour(28, 28, 28));
    wxRect label = rect;
    label.x += 36;
    dc.DrawLabel(tool.label, label, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
}

void wxToolBoxBase::OnMouseMove(wxMouseEvent& event)
{
    const wxString text = GetDragText();
    if (!text.empty() && event.ButtonIsDown(wxMOUSE_BTN_ANY))
    {
        wxTextDataObject data(text);
        wxDropSource source(data, this);
        source.DoDragDrop(wxDrag_CopyOnly);
    }
    event.Skip();
}

void wxToolBoxBase::OnLeftDown(wxMouseEvent& event)
{
    const int row = VirtualHitTest(event.GetPosition().y);
    m_pressedRow = row;
    wxToolBoxGroup* group = row == wxNOT_FOUND ? nullptr : GetGroupOfRow(row);
    if (!group)
    {
        event.Skip();
        return;
    }
    if (group->headerRow == row)
    {
        m_currentTool = SelectToolId;
        event.Skip();
        return;
    }
    const int index = row - group->headerRow - 1;
    if (index < 0 || index >= static_cast<int>(group->tools.size()))
    {
        event.Skip();
        return;
    }
    SetSelection(row);
    Refresh();
    Update();
    SendSelectedEvent();
    const wxToolBoxTool& tool = *group->tools[index];
    m_currentTool = tool.id;
    if (tool.id == SavedBlockToolId)
    {
        const wxString separator = wxFileName::GetPathSeparator();
        m_blockFile = GetBlockLibraryFolder() + separator + group->name + separator + tool.label + ".cvll";
    }
}

void wxToolBoxBase::OnLeftUp(wxMouseEvent& event)
{
    const int row = VirtualHitTest(event.GetPosition().y);
    if (row != wxNOT_FOUND && row == m_pressedRow)
    {
        wxToolBoxGroup* group = GetGroupOfRow(row);
        if (group && group->headerRow == row)
        {
            ExpandGroup(group->name, !group->expanded);
            m_pressedRow = -1;
            return;
        }
    }
    m_pressedRow = -1;
    event.Skip();
}
