// The text that dialogs, lists and property grids show for a stored link
// value: the translated names of the special smart links and the page name
// of a page link; any other link unchanged.
#pragma once

#include <wx/string.h>

class CTessaraDoc;

// Never fails: a page link that names no page of the site (or any page link
// without a document) shows "Page in this website".
wxString GetLinkDisplayText(const wxString& link, const CTessaraDoc* document);
