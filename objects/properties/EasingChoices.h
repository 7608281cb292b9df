// The one list of easing functions that objects animating with jQuery offer
// in their "Easing" entries. The position of an entry is the easing number
// that objects store and that CEventEx::GetEasingName turns back into the
// name written into scripts.
#pragma once

class wxPGChoices;

// Appends the 33 easing names ("linear", "swing", "jswing", "easeInQuad", ...
// "easeInOutBounce"), labels through the translation catalogue, values left
// to the toolkit (the entry's position). Callers pass an empty list.
void AddEasingChoices(wxPGChoices& choices);
