// Word-wrapped text with alignment and a line-height factor, as cards and
// headings draw their plain texts on the canvas.
#pragma once

#include <wx/string.h>

class wxDC;

// Draws the text word-wrapped into the box (x, y, width, height) with the
// context's font and text colour. Every empty line is first replaced by a
// line of "&nbsp;"; words are cut at white space and a line feed ends a
// line; lines are filled up to the box width (a word wider than the box
// stands alone on its line). "&nbsp;" is drawn as a blank. Flags: 2304
// (wxALIGN_CENTER) or wxALIGN_CENTER_HORIZONTAL centre the lines, wxALIGN_RIGHT
// right-aligns them, anything else aligns them left. With a factor other
// than 1 the first line moves down by half of (line height x factor - line
// height) and every line advances by line height x factor. Returns the
// height used from the box's top, rounded, or 0 as soon as a line would end
// below the box (drawing stops there). With `draw` false nothing is drawn.
int DrawWrappedText(wxDC& dc, const wxString& text, int x, int y, int width, int height, int flags, double factor,
                    bool draw = true);
