// The simple per-object responsive overrides ("Vozi Breakpoint"): below one
// chosen viewport width an object can be hidden, shown or floated and get
// another font size, alignment, column count, margin and padding. Every page
// object embeds one; the object record stores it and the object's media CSS
// and its margin and font-size getters read it.
#pragma once

#include <wx/object.h>
#include <wx/string.h>

class wxSerialize;

class CBreakPointEasy : public wxObject
{
public:
    CBreakPointEasy();
    CBreakPointEasy(const CBreakPointEasy& other);
    CBreakPointEasy& operator=(const CBreakPointEasy& other);
    ~CBreakPointEasy() override;

    // Reads or writes the record; it has no version gate of its own.
    virtual bool Serialize(wxSerialize& archive);

    // True when an override applies at a page laid out `layoutWidth` pixels
    // wide: the breakpoint text is set and its integer value is at least
    // the layout width.
    bool AppliesAt(int layoutWidth) const;

    // Field `index` (0 top, 1 right, 2 bottom, 3 left) of the margin or
    // padding text read as an integer; 0 when the field is missing.
    int GetMargin(int index) const;
    int GetPadding(int index) const;

    // The width (decimal text such as "768") at and below which the
    // overrides apply; empty means no overrides.
    wxString m_breakpoint;
    // Font size below the breakpoint; -1 keeps the object's own.
    int m_fontSize = -1;
    // 0 default, 1 hide, 2 show, 3 float.
    int m_visibility = 0;
    // 0 default, 1 left, 2 center, 3 right.
    int m_alignment = 0;
    // 0 default, otherwise a column count 1 to 5.
    int m_columns = 0;
    // Four integers (top, right, bottom, left) separated by "|", or empty.
    wxString m_padding;
    wxString m_margin;
    // Kept and stored with the record; nothing reads it.
    wxString m_further;

private:
    wxDECLARE_DYNAMIC_CLASS(CBreakPointEasy);
};
