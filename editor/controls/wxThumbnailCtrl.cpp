#include "editor/controls/wxThumbnailCtrl.h"

#include "core/DarkAppearance.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(wxThumbnailCtrl, wxScrolledWindow);

bool wxThumbnailCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    style |= wxFULL_REPAINT_ON_RESIZE;
    if (!(style & (wxHSCROLL | wxVSCROLL)))
        style |= wxHSCROLL | wxVSCROLL;
    if (!IsDarkMode())
        SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxScrolledWindow::Create(parent, id, pos, size, style))
        return false;
    if (!GetFont().IsOk())
        SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    ComputeItemSize();
    if (!IsDarkMode())
        SetBackgroundColour(wxColour(26, 26, 26));
    const wxSize bufferSize = size == wxDefaultSize ? GetClientSize() : size;
    m_bufferBitmap.Create(std::max(1, bufferSize.x), std::max(1, bufferSize.y));

    Bind(wxEVT_PAINT, &wxThumbnailCtrl::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, &wxThumbnailCtrl::OnEraseBackground, this);
    Bind(wxEVT_LEFT_DOWN, &wxThumbnailCtrl::OnLeftClick, this);
    Bind(wxEVT_RIGHT_DOWN, &wxThumbnailCtrl::OnRightClick, this);
    Bind(wxEVT_MIDDLE_DOWN, &wxThumbnailCtrl::OnMiddleClick, this);
    Bind(wxEVT_LEFT_DCLICK, &wxThumbnailCtrl::OnLeftDClick, this);
    Bind(wxEVT_CHAR, &wxThumbnailCtrl::OnChar, this);
    Bind(wxEVT_SIZE, &wxThumbnailCtrl::OnSize, this);
    Bind(wxEVT_SET_FOCUS, &wxThumbnailCtrl::OnFocusChange, this);
    Bind(wxEVT_KILL_FOCUS, &wxThumbnailCtrl::OnFocusChange, this);
    Bind(wxEVT_MENU, &wxThumbnailCtrl::OnSelectAll, this, wxID_SELECTALL);
    Bind(wxEVT_UPDATE_UI, &wxThumbnailCtrl::OnUpdateSelectAll, this, wxID_SELECTALL);
    return true;
}

wxThumbnailCtrl::~wxThumbnailCtrl()
{
    for (wxThumbnailItem* item : m_items)
        delete item;
}

void wxThumbnailCtrl::ComputeItemSize()
{
    int width = 0;
    GetTextExtent("X", &width, &m_textHeight);
    const int textLines = (GetWindowStyle() & wxTHUMB_TYPE_LABEL) ? 2 : 1;
    m_itemOverallSize.x = m_thumbnailImageSize.x + 2 * m_margin;
    m_itemOverallSize.y = m_thumbnailImageSize.y + 4 * m_margin + textLines * m_textHeight;
}

void wxThumbnailCtrl::Freeze()
{
    ++m_freezeCount;
}

void wxThumbnailCtrl::Thaw()
{
    if (m_freezeCount == 0)
        return;
    if (--m_freezeCount == 0)
    {
        SetupScrollbars();
        Refresh();
    }
}

int wxThumbnailCtrl::Append(wxThumbnailItem* item)
{
    const int index = GetCount();
    m_items.push_back(item);
    m_anchor = m_lastSelection = m_focusItem = -1;
    item->LoadPreview(this, false);
    if (!IsFrozen())
    {
        SetupScrollbars();
        Refresh();
    }
    return index;
}

int wxThumbnailCtrl::Insert(wxThumbnailItem* item, int position)
{
    position = std::clamp(position, 0, GetCount());
    m_items.insert(m_items.begin() + position, item);
    m_anchor = m_lastSelection = m_focusItem = -1;
    for (size_t i = 0; i < m_selections.GetCount(); ++i)
        if (m_selections[i] >= position)
            ++m_selections[i];
    item->LoadPreview(this, false);
    if (!IsFrozen())
    {
        SetupScrollbars();
        Refresh();
    }
    return position;
}

void wxThumbnailCtrl::Clear()
{
    for (wxThumbnailItem* item : m_items)
        delete item;
    m_items.clear();
    m_selections.Clear();
    m_anchor = m_lastSelection = m_focusItem = -1;
    if (!IsFrozen())
    {
        SetupScrollbars();
        Refresh();
    }
}

void wxThumbnailCtrl::Delete(int n)
{
    if (m_anchor == n)
        m_anchor = -1;
    if (m_lastSelection == n)
        m_lastSelection = -1;
    if (m_focusItem == n)
        m_focusItem = -1;
    const int at = m_selections.Index(n);
    if (at != wxNOT_FOUND)
        m_selections.RemoveAt(at);
    if (n >= 0 && n < GetCount())
    {
        delete m_items[n];
        m_items.erase(m_items.begin() + n);
    }
    for (size_t i = 0; i < m_selections.GetCount(); ++i)
        if (m_selections[i] > n)
            --m_selections[i];
    if (!IsFrozen())
    {
        SetupScrollbars();
        Refresh();
    }
}

wxThumbnailItem* wxThumbnailCtrl::GetItem(int index) const
{
    return index >= 0 && index < GetCount() ? m_items[index] : nullptr;
}

void wxThumbnailCtrl::Select(int index, bool select)
{
    const int previousFocus = m_focusItem;
    const int at = m_selections.Index(index);
    if (select && at == wxNOT_FOUND)
        m_selections.Add(index);
    else if (!select && at != wxNOT_FOUND)
        m_selections.RemoveAt(at);
    m_anchor = m_lastSelection = m_focusItem = index;
    if (!IsFrozen())
    {
        RefreshItem(index);
        if (previousFocus != index && previousFocus >= 0 && previousFocus < GetCount())
            RefreshItem(previousFocus);
    }
}

void wxThumbnailCtrl::SetFocusItem(int index)
{
    if (index < 0 || index >= GetCount())
        return;
    const int previous = m_focusItem;
    m_focusItem = index;
    if (!IsFrozen())
    {
        if (previous != -1)
            RefreshItem(previous);
        RefreshItem(index);
    }
}

void wxThumbnailCtrl::SetThumbnailImageSize(const wxSize& size)
{
    m_thumbnailImageSize = size;
    ComputeItemSize();
    if (GetCount() > 0 && !IsFrozen())
    {
        SetupScrollbars();
        Refresh();
    }
}

int wxThumbnailCtrl::GetColumns() const
{
    const int width = GetClientSize().x;
    return std::max(1, width / (m_itemOverallSize.x + m_spacing));
}

bool wxThumbnailCtrl::GetItemRect(int index, wxRect& rect, bool transform) const
{
    if (index < 0 || index >= GetCount())
        return false;
    const int width = GetClientSize().x;
    const int cellWidth = m_itemOverallSize.x;
    const int cellHeight = m_itemOverallSize.y;
    const int columns = GetColumns();
    const int row = index / columns;
    const int column = index % columns;
    const int used = std::min(columns, GetCount());
    const int gap = (width - used * (cellWidth + m_spacing)) / (used + 1);
    rect = wxRect(column * (gap + m_spacing + cellWidth) + gap + m_spacing, row * (cellHeight + m_spacing) + m_spacing,
                  cellWidth, cellHeight);
    if (transform)
    {
        int startX = 0, startY = 0, unitX = 0, unitY = 0;
        GetViewStart(&startX, &startY);
        GetScrollPixelsPerUnit(&unitX, &unitY);
        rect.x -= startX * unitX;
        rect.y -= startY * unitY;
    }
    return true;
}

bool wxThumbnailCtrl::HitTest(const wxPoint& point, int& index) const
{
    const int count = GetCount();
    if (count == 0)
        return false;
    const int width = GetClientSize().x;
    const int columns = std::min(GetColumns(), count);
    const int gap = (width - columns * (m_itemOverallSize.x + m_spacing)) / (columns + 1);
    const int columnWidth = gap + m_spacing + m_itemOverallSize.x;
    int startX = 0, startY = 0, unitX = 0, unitY = 0;
    GetViewStart(&startX, &startY);
    GetScrollPixelsPerUnit(&unitX, &unitY);
    if (columnWidth <= 0)
        return false;
    const int column = point.x / columnWidth;
    const int row = (point.y + startY * unitY) / (m_itemOverallSize.y + m_spacing);
    const int candidate = row * columns + column;
    wxRect rect;
    if (candidate < 0 || candidate >= count || !GetItemRect(candidate, rect, true) || !rect.Contains(point))
        return false;
    index = candidate;
    return true;
}

void wxThumbnailCtrl::SetupScrollbars()
{
    if (IsFrozen())
        return;
    if (GetCount() == 0)
    {
        SetScrollbars(0, 0, 0, 0, 0, 0);
        return;
    }
    const int columns = GetColumns();
    const int rows = (GetCount() - 1) / columns + 1;
    const int totalHeight = rows * (m_itemOverallSize.y + m_spacing) + m_spacing;
    int startX = 0, startY = 0;
    GetViewStart(&startX, &startY);
    const int clientHeight = GetClientSize().y;
    const int position = std::min(startY, std::max(0, totalHeight - clientHeight) / 10);
    SetScrollbars(0, 10, 0, totalHeight / 10, 0, position);
}

void wxThumbnailCtrl::ScrollToPixel(int position)
{
    int unitX = 0, unitY = 0;
    GetScrollPixelsPerUnit(&unitX, &unitY);
    if (unitY == 0)
        return;
    const int virtualHeight = GetVirtualSize().y;
    SetScrollbars(unitX, unitY, 0, virtualHeight / unitY, 0,
                  std::max(0, static_cast<int>(static_cast<double>(position) / unitY + 0.5)));
}

void wxThumbnailCtrl::ScrollIntoView(int index)
{
    EnsureVisible(index, WXK_DOWN);
}

void wxThumbnailCtrl::EnsureVisible(int index, int keyCode)
{
    wxRect rect;
    if (!GetItemRect(index, rect, false))
        return;
    int startX = 0, startY = 0, unitX = 0, unitY = 0;
    GetViewStart(&startX, &startY);
    GetScrollPixelsPerUnit(&unitX, &unitY);
    const int top = startY * unitY;
    const int height = GetClientSize().y;
    const int bottom = rect.y + rect.height;
    const int alignBottom = rect.y - height + m_itemOverallSize.y + m_spacing;
    switch (keyCode)
    {
    case WXK_END:
    case WXK_RIGHT:
    case WXK_DOWN:
    case WXK_PAGEDOWN:
        if (bottom > top + height)
            ScrollToPixel(alignBottom);
        else if (rect.y < top)
            ScrollToPixel(rect.y);
        break;
    case WXK_HOME:
    case WXK_LEFT:
    case WXK_UP:
    case WXK_PAGEUP:
        if (rect.y < top)
            ScrollToPixel(rect.y);
        else if (bottom > top + height)
            ScrollToPixel(alignBottom);
        break;
    default:
        break;
    }
}

void wxThumbnailCtrl::DoSelection(int n, int flags)
{
    const bool multi = (GetWindowStyle() & wxTHUMB_MULTI_SELECT) != 0;
    wxArrayInt changed;
    if (multi && (flags & wxTHUMB_CTRL_DOWN))
    {
        Select(n, !IsSelected(n));
        changed.Add(n);
    }
    else if (multi && (flags & wxTHUMB_SHIFT_DOWN))
    {
        const wxArrayInt old = m_selections;
        const int anchor = m_anchor;
        m_selections.Clear();
        const bool rangeBuilt = anchor >= 0 && anchor < GetCount() && anchor != n;
        if (rangeBuilt)
        {
            const int step = anchor <= n ? 1 : -1;
            for (int i = anchor; i != n; i += step)
            {
                m_selections.Add(i);
                changed.Add(i);
                if (!IsFrozen())
                    RefreshItem(i);
            }
        }
        if (!IsFrozen())
            for (int index : old)
                if (!IsSelected(index) && index != n)
                    RefreshItem(index);
        Select(n, true);
        if (changed.Index(n) == wxNOT_FOUND)
            changed.Add(n);
        if (rangeBuilt)
            m_anchor = anchor;
    }
    else
    {
        for (int index : wxArrayInt(m_selections))
        {
            if (!IsFrozen())
                RefreshItem(index);
            changed.Add(index);
        }
        m_selections.Clear();
        Select(n, true);
        if (changed.Index(n) == wxNOT_FOUND)
            changed.Add(n);
    }
    for (int index : changed)
        SendEvent(IsSelected(index) ? wxEVT_THUMBNAIL_ITEM_SELECTED : wxEVT_THUMBNAIL_ITEM_DESELECTED, index, 0);
}

bool wxThumbnailCtrl::Navigate(int keyCode, int flags)
{
    const int count = GetCount();
    if (count == 0)
        return false;
    const int columns = GetColumns();
    const int rowsPerPage = std::max(1, GetClientSize().y / (m_itemOverallSize.y + m_spacing));
    const int page = columns * rowsPerPage;
    int current = m_focusItem != -1 ? m_focusItem : m_lastSelection;
    if (current == -1 || current >= count)
    {
        m_lastSelection = 0;
        DoSelection(0, flags);
        EnsureVisible(0, keyCode);
        return true;
    }
    int target = -1;
    switch (keyCode)
    {
    case WXK_END:
        target = count - 1;
        break;
    case WXK_HOME:
        target = 0;
        break;
    case WXK_LEFT:
        if (current > 0)
            target = current - 1;
        break;
    case WXK_UP:
        if (current - columns >= 0)
            target = current - columns;
        break;
    case WXK_RIGHT:
        if (current + 1 < count)
            target = current + 1;
        break;
    case WXK_DOWN:
        if (current + columns < count)
            target = current + columns;
        break;
    case WXK_PAGEUP:
        target = std::max(0, current - page);
        break;
    case WXK_PAGEDOWN:
        target = std::min(count - 1, current + page);
        break;
    default:
        break;
    }
    if (target == -1)
        return false;
    DoSelection(target, flags);
    EnsureVisible(target, keyCode);
    return true;
}

bool wxThumbnailCtrl::DrawItem(int index, wxDC& dc, const wxRect& imageRect, int state)
{
    wxThumbnailItem* item = GetItem(index);
    return item ? item->DrawContent(dc, this, imageRect, state) : false;
}

bool wxThumbnailCtrl::DrawItemBackground(int index, wxDC& dc, const wxRect& cellRect, const wxRect& imageRect,
                                         int state)
{
    wxThumbnailItem* item = GetItem(index);
    return item ? item->DrawFrame(dc, this, cellRect, imageRect, state, index) : false;
}

void wxThumbnailCtrl::PaintCells(wxDC& dc, const wxRegion& update)
{
    wxColour background = GetBackgroundColour();
    if (!background.IsOk())
        background = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    int startX = 0, startY = 0, unitX = 0, unitY = 0;
    GetViewStart(&startX, &startY);
    GetScrollPixelsPerUnit(&unitX, &unitY);
    const wxSize client = GetClientSize();
    dc.SetBrush(wxBrush(background));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(startX * unitX - 2, startY * unitY - 2, client.x + 4, client.y + 4);
    if (m_items.empty())
        return;

    const bool focused = FindFocus() == this;
    for (int i = 0; i < GetCount(); ++i)
    {
        wxRect shown;
        GetItemRect(i, shown, true);
        if (update.Contains(shown) == wxOutRegion)
            continue;
        int state = IsSelected(i) ? wxTHUMB_STATE_SELECTED : 0;
        if (focused)
        {
            state |= wxTHUMB_STATE_FOCUSED;
            if (i == m_focusItem)
                state |= wxTHUMB_STATE_IS_FOCUS;
        }
        wxRect cell;
        GetItemRect(i, cell, false);
        wxRect image(cell.x + (cell.width - m_thumbnailImageSize.x) / 2,
                     cell.y + (cell.height - m_thumbnailImageSize.y) / 2, m_thumbnailImageSize.x,
                     m_thumbnailImageSize.y);
        if (!(GetWindowStyle() & wxTHUMB_TYPE_LABEL))
            image.y -= m_textHeight / 2;
        DrawItemBackground(i, dc, cell, image, state);
        DrawItem(i, dc, image, state);
    }
}

void wxThumbnailCtrl::OnPaint(wxPaintEvent&)
{
    const wxSize client = GetClientSize();
    if (!m_bufferBitmap.IsOk() || m_bufferBitmap.GetWidth() < client.x || m_bufferBitmap.GetHeight() < client.y)
        m_bufferBitmap.Create(std::max(1, client.x), std::max(1, client.y));
    wxBufferedPaintDC dc(this, m_bufferBitmap);
    DoPrepareDC(dc);
    if (IsFrozen())
        return;
    PaintCells(dc, GetUpdateRegion());
}

void wxThumbnailCtrl::RefreshItem(int index)
{
    wxRect rect;
    if (GetItemRect(index, rect, true))
        RefreshRect(rect);
}

void wxThumbnailCtrl::RefreshAll()
{
    if (!IsFrozen())
        Refresh();
}

int wxThumbnailCtrl::FlagsOf(const wxKeyboardState& state)
{
    int flags = 0;
    if (state.ShiftDown())
        flags |= wxTHUMB_SHIFT_DOWN;
    if (state.ControlDown())
        flags |= wxTHUMB_CTRL_DOWN;
    if (state.AltDown())
        flags |= wxTHUMB_ALT_DOWN;
    return flags;
}

void wxThumbnailCtrl::SendEvent(wxEventType type, int index, int flags)
{
    wxThumbnailEvent event(type, GetId());
    event.SetEventObject(this);
    event.SetIndex(index);
    event.SetFlags(flags);
    GetEventHandler()->ProcessEvent(event);
}

void wxThumbnailCtrl::OnLeftClick(wxMouseEvent& event)
{
    SetFocus();
    int index = -1;
    if (!HitTest(event.GetPosition(), index))
        return;
    const int flags = FlagsOf(event);
    ScrollIntoView(index);
    DoSelection(index, flags);
    SendEvent(wxEVT_THUMBNAIL_LEFT_CLICK, index, flags);
}

void wxThumbnailCtrl::OnRightClick(wxMouseEvent& event)
{
    SetFocus();
    int index = -1;
    if (!HitTest(event.GetPosition(), index))
        return;
    if (index != m_focusItem && index < GetCount())
    {
        const int previous = m_focusItem;
        m_focusItem = index;
        if (!IsFrozen())
        {
            if (previous >= 0)
                RefreshItem(previous);
            RefreshItem(index);
        }
    }
    SendEvent(wxEVT_THUMBNAIL_RIGHT_CLICK, index, FlagsOf(event));
}

void wxThumbnailCtrl::OnMiddleClick(wxMouseEvent& event)
{
    int index = -1;
    if (HitTest(event.GetPosition(), index))
        SendEvent(wxEVT_THUMBNAIL_MIDDLE_CLICK, index, FlagsOf(event));
}

void wxThumbnailCtrl::OnLeftDClick(wxMouseEvent& event)
{
    int index = -1;
    if (HitTest(event.GetPosition(), index))
        SendEvent(wxEVT_THUMBNAIL_LEFT_DCLICK, index, FlagsOf(event));
}

void wxThumbnailCtrl::OnChar(wxKeyEvent& event)
{
    const int flags = FlagsOf(event);
    const int key = event.GetKeyCode();
    switch (key)
    {
    case WXK_END:
    case WXK_HOME:
    case WXK_LEFT:
    case WXK_UP:
    case WXK_RIGHT:
    case WXK_DOWN:
    case WXK_PAGEUP:
    case WXK_PAGEDOWN:
        Navigate(key, flags);
        break;
    case WXK_RETURN:
        SendEvent(wxEVT_THUMBNAIL_RETURN, -1, flags);
        break;
    default:
        event.Skip();
        break;
    }
}

void wxThumbnailCtrl::OnSize(wxSizeEvent& event)
{
    SetupScrollbars();
    const wxSize client = GetClientSize();
    if (!m_bufferBitmap.IsOk() || m_bufferBitmap.GetWidth() < client.x || m_bufferBitmap.GetHeight() < client.y)
        m_bufferBitmap.Create(std::max({1, client.x, m_bufferBitmap.IsOk() ? m_bufferBitmap.GetWidth() : 1}),
                              std::max({1, client.y, m_bufferBitmap.IsOk() ? m_bufferBitmap.GetHeight() : 1}));
    event.Skip();
}

void wxThumbnailCtrl::OnFocusChange(wxFocusEvent& event)
{
    if (GetCount() > 0)
        RefreshAll();
    event.Skip();
}

void wxThumbnailCtrl::OnSelectAll(wxCommandEvent&)
{
    Freeze();
    for (int i = 0; i < GetCount(); ++i)
        Select(i, true);
    m_focusItem = GetCount() - 1;
    Thaw();
}

void wxThumbnailCtrl::OnUpdateSelectAll(wxUpdateUIEvent& event)
{
    event.Enable(GetCount() > 0);
}
