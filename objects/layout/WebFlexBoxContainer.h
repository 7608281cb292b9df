// The flexbox container; base of the card containers.
#pragma once

#include "objects/layout/WebLayer.h"

class CWebFlexBoxContainer : public CWebLayer
{
public:
    CWebFlexBoxContainer();
    explicit CWebFlexBoxContainer(const wxRect& rect);

    // "Maximum Width" (CSS text); empty for none.
    wxString m_MaxWidth;

    // --- added by C1: the per-breakpoint flex settings that the
    // per-breakpoint CSS reads.
    // Keyed by the breakpoint width as decimal text ("-1" the default view):
    // direction, wrap, justify-content, align-items and align-content as
    // decimal text joined by "|" (direction 0 row, 1 row-reverse, 2 column,
    // 3 column-reverse; align-items 0 flex-start, 1 flex-end, 2 center,
    // 3 stretch).
    wxStringToStringHashMap m_BreakpointFlexSettings;
    // --- end of C1's additions.

private:
    wxDECLARE_DYNAMIC_CLASS(CWebFlexBoxContainer);
};
