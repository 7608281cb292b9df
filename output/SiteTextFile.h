// The text files that site generation writes (the search index, sitemap.xml,
// robots.txt, cached style sheets): UTF-8, replacing an existing file only
// with the complete new one.
#pragma once

#include <wx/string.h>

// Writes the text as UTF-8 (after a byte-order mark when `bom` is set), no
// line ends changed. False, with the reason logged as an error, when the
// file could not be written; a file of that name is then left as it was.
bool WriteTextFile(const wxString& path, const wxString& text, bool bom = false);
