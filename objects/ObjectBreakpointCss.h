// The CSS of one page object at one responsive breakpoint: where the object
// sits and how large it is there, whether it is shown, and the style values
// that differ from the layout before. The page generator opens one media
// block per breakpoint of the page and calls this for every object of the
// page in drawing order (an embedded or master page does the same for its
// own objects inside the host page's block).
#pragma once

#include <wx/string.h>

class CBreakPoint;
class CTessaraObject;

// Appends the object's rules for `breakpoint` to `output`.
//
// `previous` is the breakpoint written just before in the same media
// sequence, or a breakpoint whose width is -1 (or that holds no state of the
// object) when there is none; the style values are compared with the
// object's state there, else with the object's own style.
//
// `imageFolder` is the folder into which the per-breakpoint background
// pictures are written, empty when no pictures are to be written; it is also
// handed on to the object's own GetBreakpointCSS.
//
// Nothing is written for an object without a state at the breakpoint or with
// a state whose rectangle is all zero. Never fails.
void GetObjectBreakpointCss(CTessaraObject& object, CBreakPoint& breakpoint, CBreakPoint& previous, wxString& output,
                            const wxString& imageFolder);
