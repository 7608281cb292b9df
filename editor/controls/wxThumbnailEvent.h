// The notification a thumbnail grid sends: the item concerned (-1 when none)
// and the modifier keys (wxTHUMB_SHIFT_DOWN, wxTHUMB_CTRL_DOWN,
// wxTHUMB_ALT_DOWN).
#pragma once

#include <wx/event.h>

class wxThumbnailEvent : public wxNotifyEvent
{
public:
    wxThumbnailEvent(wxEventType type = wxEVT_NULL, int id = 0) : wxNotifyEvent(type, id) {}

    int GetIndex() const { return m_itemIndex; }
    void SetIndex(int index) { m_itemIndex = index; }
    int GetFlags() const { return m_flags; }
    void SetFlags(int flags) { m_flags = flags; }

    wxEvent* Clone() const override { return new wxThumbnailEvent(*this); }

private:
    int m_itemIndex = -1;
    int m_flags = 0;

    wxDECLARE_DYNAMIC_CLASS(wxThumbnailEvent);
};

wxDECLARE_EVENT(wxEVT_THUMBNAIL_ITEM_SELECTED, wxThumbnailEvent);
wxDECLARE_EVENT(wxEVT_THUMBNAIL_ITEM_DESELECTED, wxThumbnailEvent);
wxDECLARE_EVENT(wxEVT_THUMBNAIL_LEFT_CLICK, wxThumbnailEvent);
wxDECLARE_EVENT(wxEVT_THUMBNAIL_MIDDLE_CLICK, wxThumbnailEvent);
wxDECLARE_EVENT(wxEVT_THUMBNAIL_RIGHT_CLICK, wxThumbnailEvent);
wxDECLARE_EVENT(wxEVT_THUMBNAIL_LEFT_DCLICK, wxThumbnailEvent);
wxDECLARE_EVENT(wxEVT_THUMBNAIL_RETURN, wxThumbnailEvent);
