// The one text replacement of the program: find and replace inside a text,
// used by every page object's text hook and by the renaming of objects.
#pragma once

#include <wx/string.h>

// Replaces the occurrences of `find` in `text` (changed in place) by
// `replace` and returns how many it replaced. An empty `find` replaces
// nothing. Occurrences never overlap, and the inserted text is never searched
// again. Without `matchCase` letters compare in lower case (locale-free).
// With `wholeWord` an occurrence counts only when it is bounded on each side
// by the end of the text or by a space (U+0020); tabs, line ends, punctuation
// and tags do not bound a word.
int ReplaceText(wxString& text, const wxString& find, const wxString& replace, bool wholeWord, bool matchCase);
