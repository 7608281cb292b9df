// Fixed CSS vocabularies: timing functions and the easing map, blend-mode
// keywords, the splitting of filter lists and the web-safe font names.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// The CSS text of a timing function, by its position 0..28 in the
// timing-function choice lists. An index outside that range gives "linear".
wxString GetCssTimingFunction(int index);

// The timing index (0..28) that stands for a jQuery easing of the event and
// animation lists; 0 ("linear") for numbers outside 1..32.
int EasingToCssIndex(int easing);

// The CSS mix-blend-mode keyword of a blend-mode command identifier;
// "normal" for identifiers outside 11408..11422.
wxString GetBlendModeName(int commandId);

// Appends the functions of a CSS filter list (such as
// "blur(5px) drop-shadow(2px 2px 4px black)") to the list, which is not
// cleared first. Blanks inside parentheses stay inside their function.
void SplitCssFilters(const wxString& filters, wxArrayString& list);

// Splits one filter function "name(arguments)" into its trimmed name and
// arguments and returns true; a text without that form gives the whole
// trimmed text as the name, empty arguments and false.
bool ParseCssFilter(const wxString& filter, wxString& name, wxString& arguments);

// True when the text begins with the prefix, ignoring case.
bool StartsWithNoCase(const wxString& text, const wxString& prefix);

// The number at the start of a CSS value ("5px", "1.5em", "-2deg") with a
// point as decimal separator whatever the locale; 0 when there is none.
float ParseFloat(const wxString& text);

// False for the web-safe fonts (Arial, Verdana, ...), compared ignoring case;
// true for any other name, the empty one included.
bool IsNotWebSafeFont(const wxString& fontName);
