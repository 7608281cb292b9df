// The CSS of one page object at one responsive breakpoint: where the object
// sits and how large it is there, whether it is shown, and the style values
// that differ from the layout before. The page generator opens one media
// block per breakpoint of the page and calls this for every object of the
// page in drawing order (an embedded or master page does the same for its
// own objects inside the host page's block).
//
// Also here: the flex-container facts that the sizes at a breakpoint depend
// on, the text operations of the per-breakpoint CSS and what the simple
// breakpoint CSS (CTessaraObject::GetMediaCSS) asks of the members forms.
#pragma once

#include <wx/string.h>

class wxArrayString;
class CBreakPoint;
class CTessaraObject;
class CTessaraStyle;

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

// The flex direction (0 row, 1 row-reverse, 2 column, 3 column-reverse) and
// item alignment (0 flex-start, 1 flex-end, 2 center, 3 stretch) that a flex
// container (a flexbox or card container, or a flex grid) applies to its
// child at a breakpoint width (-1 the default layout). False, with both
// left as they were, when the container keeps no layout for it.
bool GetFlexContainerLayout(CTessaraObject& container, int childId, int breakpointWidth, int& direction,
                            int& alignItems);

// Whether a flex item with the style has a fixed width and height along the
// container's direction: along the main axis when it neither grows nor
// shrinks, across it when its effective alignment is not stretch. Any other
// direction fixes both.
void DecideFlexItemAxes(CTessaraObject& object, int direction, int containerAlignment, const CTessaraStyle& style,
                        bool& fixedWidth, bool& fixedHeight);

// Empties the list and fills it with the words of the text: the runs of
// characters between blanks, tabs and carriage returns (a line feed belongs
// to a word); empty runs give no word.
void SplitWords(const wxString& text, wxArrayString& words);

// Adds `change` pixels to every "font-size:" of the CSS text whose number a
// "px" follows, writing the new size with one decimal ("font-size:12.0px").
// From a "font-size:" that no "px" follows on, the text stays as it was.
void AdjustFontSizes(wxString& css, float change);

// What the simple breakpoint CSS reads of the members forms (login, sign-up,
// password change and recovery), which implement it: with a font size at
// the breakpoint their inputs get a height that fits the font.
class CMembersFormLayout
{
public:
    virtual ~CMembersFormLayout() = default;
    // True when the form's "Layout" is "Responsive" (1), false for "Fixed".
    virtual bool IsResponsiveLayout() const = 0;
    // The "Border Width" of the form's text boxes in pixels.
    virtual int GetInputBorderWidth() const = 0;
};
