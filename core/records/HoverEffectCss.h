// The menu hover effects: bars, fills and shapes that grow behind a menu
// item while it is hovered, focused or active.
#pragma once

#include <wx/string.h>

// The CSS of one hover effect for the class `selector` (the rules are written
// for "." followed by it). Effects: 1 fade, 2 slide right, 3 slide left, 4
// slide bottom, 5 slide top, 6 expand horizontal, 7 expand vertical, 8 to 10
// underline right, center, left, 11 to 13 overline right, center, left, 14
// ellipse, 15 scale, 16 rotate, 17 diagonal, 18 to 22 delayed right, left,
// bottom, top, middle. Any other effect (0 none, 23 pulse) gives the empty
// text. `easing` indexes the timing functions of GetCssTimingFunction (an
// empty text outside 0..28). A negative `barSize` gives the thickness of the
// underline and overline bars (its negation); otherwise they are 0px high.
// `withVisibility` lets the fade and delayed effects switch visibility at
// once.
wxString GetHoverEffectCss(const wxString& selector, int effect, int duration, int easing, int barSize,
                           bool withVisibility);
