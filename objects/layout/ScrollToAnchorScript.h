// The document-ready handler that makes links to an anchor scroll the page
// smoothly instead of jumping, shared by the objects that can be bookmark
// targets.
#pragma once

#include <wx/string.h>

// Empty when not enabled. Otherwise the click handler of every link whose
// address contains "#" + name: it scrolls to the top of "#" + ("ts_" when
// `prefix`) + name, minus the offset, in `duration` milliseconds with the
// easing of the index (0 "linear", 1 "swing", 2 "jswing", then "easeInQuad"
// ... "easeInOutBounce").
wxString WriteScrollToAnchorJs(bool enabled, int offset, int duration, int easing, const wxString& name, bool prefix);
