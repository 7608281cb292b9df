// Publish file types: the rules that give each support file of a generated
// site (pictures, scripts, fonts, downloads) its sub-folder of the output
// folder. A rule is "extension|folder" or "pattern|folder" (a first field
// holding a dot is a wildcard pattern for the whole file name); a "|" after a
// backslash does not separate fields, further fields are ignored. The first
// matching rule wins. The rules live in the settings group "/FileTypes" as
// "Count" and "Type0", "Type1", ...
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class wxConfigBase;

// "bmp|images", "jpg|images", "gif|images", "png|images", "js|js".
wxArrayString GetBuiltInFileTypes();

// The rules of the store; the built-in rules when "Count" is absent, 0 or
// negative. An absent "Type%d" reads as an empty rule, which never matches.
wxArrayString ReadFileTypes(wxConfigBase& store);
// Writes "Count" and one "Type%d" per rule; keys of a longer former list stay
// (they are never read).
void WriteFileTypes(wxConfigBase& store, const wxArrayString& rules);

// The sub-folder of the rules for a file name or path: empty for a name
// without an extension, when no rule matches, or for the root folder. A rule
// whose folder is absolute or holds ".." is skipped.
wxString FindFileTypeFolder(const wxString& name, const wxArrayString& rules);

// A lower-case copy of the text.
inline wxString StringToLower(const wxString& text)
{
    return text.Lower();
}
