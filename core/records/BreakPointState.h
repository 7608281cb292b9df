// The values of one page object at one responsive breakpoint: its
// rectangle, whether it is shown and, optionally, its whole style. The
// breakpoint owns the states of its page's objects.
#pragma once

#include "core/records/TessaraStyle.h"

#include <wx/dynarray.h>
#include <wx/gdicmn.h>
#include <wx/object.h>

class wxSerialize;

class CBreakPointState : public wxObject
{
public:
    // Object id 0, empty rectangle, hidden, no style.
    CBreakPointState();
    CBreakPointState(const CBreakPointState& other);
    CBreakPointState& operator=(const CBreakPointState& other);
    ~CBreakPointState() override;

    // Reads or writes the state. The style is always written; it is read
    // only from file version 400 on (an older state keeps no style).
    virtual bool Serialize(wxSerialize& archive);

    // True when the state keeps a style (its state-0 background mode is not
    // -1).
    bool HasStyle() const { return m_style.BackgroundMode[0] != -1; }
    // True when a rectangle is stored (not all four values 0).
    bool HasRect() const { return m_rect.x != 0 || m_rect.y != 0 || m_rect.width != 0 || m_rect.height != 0; }

    // Numeric id of the page object (not its ID text).
    int m_objectId = 0;
    // Left, top, width and height in page pixels; all 0 means no geometry.
    wxRect m_rect;
    bool m_visible = false;
    // The object's style at this breakpoint; BackgroundMode[0] == -1 means
    // that no style is kept.
    CTessaraStyle m_style;

private:
    wxDECLARE_DYNAMIC_CLASS(CBreakPointState);
};

// Makes `target` an exact copy of `source`, unset padding and margin groups
// included (plain assignment keeps the target's own groups where the
// source's are unset).
void CopyStyleExactly(CTessaraStyle& target, const CTessaraStyle& source);

// An owning list of states: adding stores a copy (style included); removing,
// clearing and destroying delete the entries.
WX_DECLARE_OBJARRAY(CBreakPointState, CBreakPointStateArray);
