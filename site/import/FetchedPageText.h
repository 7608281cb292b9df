// Reading a web page fetched from an address: whether it is HTML and its
// text in the page's character set.
#pragma once

#include <wx/string.h>

#include <cstddef>

// The MIME type that an address is taken for when its server names none:
// "text/html" for a last path component ending in ".html" or ".htm", else
// empty.
wxString MimeTypeOfAddress(const wxString& address);

// What the toolkit's HTML filter takes for HTML: a MIME type that starts with
// "text/html" (parameters such as the character set may follow).
bool IsHtmlMimeType(const wxString& mimeType);

// The text of the page's bytes: in the character set that the MIME type
// names, else the one that a meta element declares (<meta charset> or the
// http-equiv Content-Type, in the first 16 KB), else detected as for local
// files (a byte-order mark, UTF-8, else Latin-1). An unknown character set
// name counts as none.
wxString DecodeFetchedPage(const char* bytes, size_t length, const wxString& mimeType);
