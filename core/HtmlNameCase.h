// Case handling of tag and attribute names for the HTML parser and writers.
//
// Names are compared and converted with the same Unicode case tables whatever
// the user-interface language the program runs under (a Turkish locale must
// not turn "DIV" into "dıv"), with a fast path for the plain ASCII names that
// make up nearly every page. Case mapping works character by character, so a
// converted name keeps its length.
#pragma once

#include <wx/string.h>

#include <string>
#include <string_view>

wxString HtmlLowerName(const wxString& name);
wxString HtmlUpperName(const wxString& name);
wxChar HtmlLowerChar(wxChar c);
wxChar HtmlUpperChar(wxChar c);

// The two names are equal ignoring case.
bool HtmlSameName(const wxString& a, const wxString& b);

// The name, in lower case (or in upper case when `upper` is set), equals
// `target`, which is written in that case. With `skipLineBreaks` the line
// feeds and carriage returns of the name are left out first.
bool HtmlNameIs(const wxString& name, std::wstring_view target, bool skipLineBreaks = false, bool upper = false);

// The name without line feeds and carriage returns equals `target` exactly.
bool HtmlStrippedNameIs(const wxString& name, std::wstring_view target);

// Replaces `out` by the name in lower case, without allocating once `out`
// has grown to the longest name; with `skipLineBreaks` the line feeds and
// carriage returns are left out.
void HtmlLowerNameInto(const wxString& name, std::wstring& out, bool skipLineBreaks = false);

// The name without line feeds and carriage returns.
wxString HtmlStripLineBreaks(const wxString& name);
