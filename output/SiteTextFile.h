// The text files that site generation writes beside the pages (the search
// index, sitemap.xml, robots.txt): UTF-8 without a byte-order mark,
// replacing an existing file only with the complete new one.
#pragma once

#include <wx/string.h>

// Writes the text as UTF-8 to the path. False, with the reason logged as an
// error, when the file could not be written; a file of that name is then
// left as it was.
bool WriteSiteTextFile(const wxString& path, const wxString& text);
