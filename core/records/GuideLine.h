// A ruler guide: a horizontal or vertical line that the user places on a
// page of the design canvas to line objects up against. Pages and each
// responsive breakpoint keep their own owning list of guides.
#pragma once

#include <wx/dynarray.h>
#include <wx/object.h>

class wxSerialize;

class CGuideLine : public wxObject
{
public:
    // Horizontal, not placed yet (position -1), not locked.
    CGuideLine();
    ~CGuideLine() override;

    // A new heap copy of the guide; nothing is shared with it.
    static CGuideLine* Clone(const CGuideLine& guide);

    // Reads or writes the guide: bool horizontal, int position, bool locked.
    virtual bool Serialize(wxSerialize& archive);

    // True: a horizontal line at y = position; false: a vertical line at
    // x = position.
    bool m_horizontal = true;
    // Page pixels from the top (horizontal) or left (vertical) edge.
    int m_position = -1;
    // A locked guide cannot be dragged on the canvas.
    bool m_locked = false;

private:
    wxDECLARE_DYNAMIC_CLASS(CGuideLine);
};

// Deletes a guide; null is ignored.
void DeleteGuideLine(CGuideLine* guide);

// An owning list of guides in the order they were added: adding stores a
// copy made by CGuideLine::Clone; removing, clearing and destroying delete
// through DeleteGuideLine.
WX_DECLARE_OBJARRAY(CGuideLine, CGuideLineArray);

// Stores a guide list as an int count followed by each guide. Reading
// appends the guides read to the list.
bool SerializeGuideLines(wxSerialize& archive, CGuideLineArray& guides);
