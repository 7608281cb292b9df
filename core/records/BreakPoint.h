// A responsive breakpoint of a page: a maximum viewport width (with an
// optional orientation) at which the page switches to another layout. The
// breakpoint keeps the page's size and body style at that width, its own
// ruler guides and one state per page object. A page switches layouts by
// storing every object's current values into the breakpoint it leaves
// (Clear, then AddState for each object) and loading the values of the one
// it enters (GetState).
#pragma once

#include <unordered_map>

#include "core/records/BreakPointState.h"
#include "core/records/GuideLine.h"
#include "core/records/TessaraStyle.h"

#include <wx/dynarray.h>
#include <wx/gdicmn.h>
#include <wx/object.h>

class wxSerialize;

class CBreakPoint : public wxObject
{
public:
    enum
    {
        ReservedCount = 5
    };

    // Width, page size and orientation 0; no guides, no states; a page style
    // whose font size (-1), state-0 background colour (null) and state-0
    // background mode (-1) are unset.
    CBreakPoint();
    // Deep copies: the guides and the states (each with its style) are the
    // copy's own.
    CBreakPoint(const CBreakPoint& other);
    CBreakPoint& operator=(const CBreakPoint& other);
    ~CBreakPoint() override;

    // Reads or writes the breakpoint. Lists read are appended; the page
    // style is always written and read only from file version 400 on.
    virtual bool Serialize(wxSerialize& archive);

    // Appends a state with these values (the style copied). An existing
    // state of the same id is not looked for.
    void AddState(int objectId, bool visible, const wxRect& rect, const CTessaraStyle& style);

    // Looks up the first state of the object. Without one, `visible` becomes
    // the opposite of the application's HideNewObjects setting and the
    // result is false. With one, `visible` comes from the state and its
    // style, when it keeps one, is assigned to `style`; its rectangle is
    // copied into `rect` and the result is true only when a rectangle is
    // stored. `rect` and `style` are otherwise left as they were, so callers
    // pass in the object's own values.
    bool GetState(int objectId, bool& visible, wxRect& rect, CTessaraStyle& style) const;

    // Deletes the first state of the object; the new number of states, or 0
    // when no state had that id.
    int RemoveState(int objectId);

    // Deletes every guide and every state. Widths, orientation, reserved
    // values and page style stay.
    void Clear();

    // True when the first state of the object stores a rectangle.
    bool HasStateRect(int objectId) const;

    // Maximum viewport width in px at which the breakpoint applies; with the
    // orientation it identifies the breakpoint within its page.
    int m_deviceWidth = 0;
    // Page size at this breakpoint; 0 keeps the page's own.
    int m_pageWidth = 0;
    int m_pageHeight = 0;
    // 0 none, 1 landscape, 2 portrait.
    int m_orientation = 0;
    // The page's own (body) style at this breakpoint.
    CTessaraStyle m_style;
    // The ruler guides shown while this breakpoint is active.
    CGuideLineArray m_guideLines;
    // Stored and copied with the breakpoint; nothing reads them.
    int m_reserved[ReservedCount] = {10, 10, 80, 12, 2};
    // At most one per object id. Change it through AddState, RemoveState
    // and Clear, which keep the lookup index in step.
    CBreakPointStateArray m_states;

private:
    // The first state of the object, or -1. Large lists are searched
    // through an index by object id, rebuilt when the list has changed, so
    // that writing every object of a page stays linear.
    int FindState(int objectId) const;
    void CopyFrom(const CBreakPoint& other);

    mutable std::unordered_map<int, int> m_stateIndex;
    mutable size_t m_indexedCount = size_t(-1);

    wxDECLARE_DYNAMIC_CLASS(CBreakPoint);
};

// An owning list of breakpoints in the page's order: adding stores a deep
// copy; removing, clearing and destroying delete the entries.
WX_DECLARE_OBJARRAY(CBreakPoint, CBreakPointArray);
